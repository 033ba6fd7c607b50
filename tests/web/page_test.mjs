// The web page opened from disk in headless Chromium, fed catalogues one after
// another through its file chooser: what it shows must be termplan-view's page
// for the same file, what it saves termplan's timetable and termplan-view's
// CSV byte for byte and termplan-view's workbook member for member; a file
// dropped on it must be planned as a chosen one; it must ask for nothing over
// a network, fit a phone's width, and give axe-core nothing to fault.
//
// node page_test.mjs PAGE PUPPETEER_FOLDER AXE_FILE LINUX_PROGRAMS_FOLDER CATALOGUE...
// Exits 77 (skipped) when Chromium or puppeteer-core is not there.
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [pagePath, puppeteerFolder, axePath, programs, ...catalogues] = process.argv.slice(2);
const kSkipped = 77;
const chromium = ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find((p) => fs.existsSync(p));
if (!chromium) {
  console.log('page_test: skipped: Chromium is not installed (scripts/install-packages installs it)');
  process.exit(kSkipped);
}
let puppeteer;
try {
  puppeteer = createRequire(path.join(puppeteerFolder, 'package.json'))('puppeteer-core');
} catch {
  console.log(`page_test: skipped: puppeteer-core is not installed in ${puppeteerFolder} ` +
              '(scripts/install-packages installs it)');
  process.exit(kSkipped);
}
const termplan = path.join(programs, 'termplan', 'termplan');
const termplanView = path.join(programs, 'termplan-view', 'termplan-view');
for (const program of [termplan, termplanView]) {
  if (!fs.existsSync(program)) {
    console.log(`page_test: ${program} is not built: the page is held to the Linux programs ` +
                '(cmake --workflow --preset default builds them)');
    process.exit(1);
  }
}

let failed = 0;
let passed = 0;
function check(ok, what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: ${what}`);
  }
}
function sameBytes(actual, expected, what) {
  const same = Buffer.compare(Buffer.from(actual), Buffer.from(expected)) === 0;
  if (!same) {
    let at = 0;
    while (at < actual.length && at < expected.length && actual[at] === expected[at]) ++at;
    what += ` (${actual.length} bytes, expected ${expected.length}, first difference at ${at})`;
  }
  check(same, what);
}

// A zip archive's members, name and inflated bytes, in the order of its
// central directory; null when it is not a zip archive this can read.
function zipMembers(bytes) {
  let end = bytes.length - 22;
  while (end >= 0 && bytes.readUInt32LE(end) !== 0x06054b50) --end;
  if (end < 0) return null;
  const count = bytes.readUInt16LE(end + 10);
  let entry = bytes.readUInt32LE(end + 16);
  const members = [];
  for (let i = 0; i < count; ++i) {
    if (bytes.readUInt32LE(entry) !== 0x02014b50) return null;
    const method = bytes.readUInt16LE(entry + 10);
    const packed = bytes.readUInt32LE(entry + 20);
    const nameLength = bytes.readUInt16LE(entry + 28);
    const skipped = nameLength + bytes.readUInt16LE(entry + 30) + bytes.readUInt16LE(entry + 32);
    const local = bytes.readUInt32LE(entry + 42);
    const name = bytes.toString('utf8', entry + 46, entry + 46 + nameLength);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    const data = bytes.subarray(start, start + packed);
    members.push({ name, bytes: method === 8 ? zlib.inflateRawSync(data) : Buffer.from(data) });
    entry += 46 + skipped;
  }
  return members;
}

// Whether two workbooks hold the same members with the same bytes, but for
// the times docProps/core.xml says they were made at; what differs, if not.
function workbookDifference(actual, expected) {
  const a = zipMembers(actual);
  const e = zipMembers(expected);
  if (a === null || e === null) return a === null ? 'the saved file is no zip archive' : 'no workbook';
  const names = (members) => members.map((member) => member.name).join(' ');
  if (names(a) !== names(e)) return `members ${names(a)}, expected ${names(e)}`;
  const timeless = (member) => member.name !== 'docProps/core.xml' ? member.bytes
    : Buffer.from(member.bytes.toString('utf8').replace(/\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ/g, 'TIME'));
  const different = a.filter((member, i) => Buffer.compare(timeless(member), timeless(e[i])) !== 0);
  return different.length === 0 ? '' : `${different.map((member) => member.name).join(' ')} differ`;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'termplan-web-test-'));
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads);

// What the Linux programs make of `catalogue`, run beside a copy of it as
// `termplan-view NAME` and termplan's dialogue would be.
function expectedOf(catalogue) {
  const name = path.basename(catalogue);
  const folder = fs.mkdtempSync(path.join(work, 'expected-'));
  fs.copyFileSync(catalogue, path.join(folder, name));
  const view = (args) => spawnSync(termplanView, args, { cwd: folder, maxBuffer: 1 << 28 });
  const html = view(['--format', 'html', name]);
  const csv = view(['--format', 'csv', name]);
  const workbookPath = path.join(folder, 'expected.xlsx');
  view(['--output', workbookPath, name]);
  const dialogue = spawnSync(termplan, [], {
    cwd: folder, input: `${name}\ntimetable.txt\n\n`, maxBuffer: 1 << 28,
  });
  const timetablePath = path.join(folder, 'timetable.txt');
  return {
    name,
    planned: html.status === 0,
    html: html.stdout.toString('utf8'),
    report: html.stderr.toString('utf8'),
    csv: csv.stdout,
    timetable: fs.existsSync(timetablePath) ? fs.readFileSync(timetablePath) : null,
    workbook: fs.existsSync(workbookPath) ? fs.readFileSync(workbookPath) : null,
    dialogueStatus: dialogue.status,
  };
}

// A catalogue of `count` courses in the sample's form, made here.
function generatedCatalogue(count) {
  const lines = [String(count)];
  for (let i = 0; i < count; ++i) {
    const prerequisites = i > 0 && i % 3 === 0 ? ` C${i - 1}` : '';
    lines.push(`C${i} 课程${i} ${1 + (i % 4)} ${i % 8}${prerequisites}`);
  }
  const file = path.join(work, `generated_${count}.txt`);
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

// Downloads as Chromium tells of them: each one's name when it began, and
// those that ended, completed or canceled, with what to call when one ends.
const downloadNames = new Map();
const downloadsEnded = new Map();
let downloadEnded = () => {};

// The file that clicking `button` saves as `name`, once Chromium says it is
// written whole; null when it is not saved.
async function savedFile(page, button, name) {
  downloadsEnded.clear();
  const ended = () => [...downloadsEnded].find(([guid]) => downloadNames.get(guid) === name);
  const waited = new Promise((resolve) => {
    downloadEnded = () => { if (ended()) resolve(); };
  });
  // Held down a moment, as a person presses: after a press that ended at
  // once, headless Chromium was seen to start no download at all, now and then.
  await page.click(button, { delay: 100 });
  await Promise.race([waited, new Promise((resolve) => setTimeout(resolve, 20000))]);
  const end = ended();
  const file = path.join(downloads, name);
  return end && end[1] === 'completed' && fs.existsSync(file) ? fs.readFileSync(file) : null;
}

const pageText = fs.readFileSync(pagePath, 'utf8');
check(!/https?:\/\//i.test(pageText) && !/\/\/[a-z0-9.-]+\.[a-z]{2,}\//i.test(pageText),
      'the page names no address on a network');

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--no-first-run', '--disable-gpu'],
});
try {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloads, eventsEnabled: true,
  });
  client.on('Browser.downloadWillBegin', (event) => {
    downloadNames.set(event.guid, event.suggestedFilename);
  });
  client.on('Browser.downloadProgress', (event) => {
    if (event.state !== 'inProgress') {
      downloadsEnded.set(event.guid, event.state);
      downloadEnded();
    }
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(pathToFileURL(path.resolve(pagePath)).href, { waitUntil: 'load' });
  await page.waitForFunction(
    () => document.getElementById('message').textContent === '选一个课程目录文件。');

  const plan = async (catalogue) => {
    const name = path.basename(catalogue);
    const input = await page.$('#catalogue');
    await page.evaluate(() => { document.getElementById('message').textContent = ''; });
    await input.uploadFile(catalogue);
    await page.waitForFunction(() => {
      const message = document.getElementById('message');
      return message.textContent.startsWith('已排好') || message.className === 'failed';
    });
    return name;
  };

  for (const catalogue of [...catalogues, generatedCatalogue(1000)]) {
    const expected = expectedOf(catalogue);
    const name = await plan(catalogue);
    const shown = await page.evaluate((expectedHtml) => {
      const view = document.getElementById('view');
      const parsed = new DOMParser().parseFromString(expectedHtml, 'text/html');
      const cells = (root) => Array.from(root.querySelectorAll('table.grid td')).map(
        (cell) => `${cell.rowSpan} ${cell.className} ${cell.textContent}`);
      return {
        message: document.getElementById('message').textContent,
        failed: document.getElementById('message').className === 'failed',
        body: view.innerHTML,
        expectedBody: parsed.body.innerHTML,
        style: document.getElementById('view-style').textContent,
        expectedStyle: parsed.querySelector('style') ? parsed.querySelector('style').textContent : '',
        cells: cells(view),
        expectedCells: cells(parsed),
        title: document.title,
        expectedTitle: parsed.title,
        report: document.getElementById('report').hidden ? ''
          : document.getElementById('report-text').textContent,
        saves: !document.getElementById('saves').hidden,
      };
    }, expected.html);
    check(shown.report === new TextDecoder().decode(Buffer.from(expected.report)),
          `${name}: the page shows termplan-view's report`);
    if (!expected.planned) {
      check(shown.failed && shown.message === expected.report.trimEnd(),
            `${name}: the page says why, as termplan-view does: "${shown.message}"`);
      check(!shown.saves && shown.body === '', `${name}: nothing shown or offered to save`);
      continue;
    }
    check(!shown.failed, `${name}: planned (${shown.message})`);
    check(shown.cells.length > 0 && shown.cells.join('\n') === shown.expectedCells.join('\n'),
          `${name}: the grid is termplan-view's, cell for cell (${shown.cells.length} cells)`);
    check(shown.body === shown.expectedBody, `${name}: the page's body is termplan-view's`);
    check(shown.style === shown.expectedStyle && shown.title === shown.expectedTitle,
          `${name}: termplan-view's styles and title`);

    const stem = name.replace(/\.[^.]*$/, '');
    const timetable = await savedFile(page, '#save-timetable', `${stem}-课表.txt`);
    check(timetable !== null && expected.timetable !== null, `${name}: the timetable is saved`);
    if (timetable !== null && expected.timetable !== null) {
      sameBytes(timetable, expected.timetable, `${name}: the saved timetable is termplan's`);
    }
    const csv = await savedFile(page, '#save-csv', `${stem}.csv`);
    check(csv !== null, `${name}: the CSV is saved`);
    if (csv !== null) {
      sameBytes(csv, expected.csv, `${name}: the saved CSV is termplan-view's`);
    }
    const workbook = await savedFile(page, '#save-workbook', `${stem}.xlsx`);
    check(workbook !== null && expected.workbook !== null, `${name}: the workbook is saved`);
    if (workbook !== null && expected.workbook !== null) {
      const difference = workbookDifference(workbook, expected.workbook);
      check(difference === '', `${name}: the saved workbook is termplan-view's (${difference})`);
    }
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads);
  }

  // A file dropped on the drop zone, as a person drags one there: planned as
  // a chosen one, the drop not left to the browser, which would open it.
  const dropped = catalogues[0];
  const droppedExpected = expectedOf(dropped);
  await page.evaluate(() => {
    document.getElementById('message').textContent = '';
    document.getElementById('view').replaceChildren();
  });
  const dropShown = await page.evaluate(async (name, base64, expectedHtml) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([bytes], name, { type: 'text/plain' }));
    const zone = document.getElementById('drop');
    const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
    zone.dispatchEvent(over);
    const lit = zone.classList.contains('over');
    const drop = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
    zone.dispatchEvent(drop);
    const message = document.getElementById('message');
    for (let tries = 0; tries < 1000 && !message.textContent.startsWith('已排好') &&
         message.className !== 'failed'; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const cells = (root) => Array.from(root.querySelectorAll('table.grid td')).map(
      (cell) => `${cell.rowSpan} ${cell.className} ${cell.textContent}`);
    return {
      lit,
      kept: over.defaultPrevented && drop.defaultPrevented,
      message: message.textContent,
      cells: cells(document.getElementById('view')),
      expectedCells: cells(new DOMParser().parseFromString(expectedHtml, 'text/html')),
    };
  }, droppedExpected.name, fs.readFileSync(dropped).toString('base64'), droppedExpected.html);
  check(dropShown.lit && dropShown.kept,
        'a file dragged over the page lights the drop zone, and the page takes the drop');
  check(dropShown.message === `已排好 ${droppedExpected.name}。`,
        `a dropped file is planned (${dropShown.message})`);
  check(dropShown.cells.length > 0 && dropShown.cells.join('\n') === dropShown.expectedCells.join('\n'),
        `a dropped file's grid is termplan-view's, cell for cell (${dropShown.cells.length} cells)`);

  // How long 1,000 courses take from the file chosen to the page shown.
  const thousand = generatedCatalogue(1000);
  const started = Date.now();
  await plan(thousand);
  console.log(`page_test: 1,000 courses planned and shown in ${Date.now() - started} ms`);

  // Shown on a phone and on a laptop, the last catalogue with warnings.
  const withWarnings = catalogues[catalogues.length - 1];
  await plan(withWarnings);
  const axe = fs.readFileSync(axePath, 'utf8');
  for (const width of [390, 1280]) {
    await page.setViewport({ width, height: 844 });
    const wide = await page.evaluate(() => {
      const over = [];
      document.querySelectorAll('body *').forEach((element) => {
        const box = element.getBoundingClientRect();
        if (box.width > 0 && box.right > document.documentElement.clientWidth + 1) {
          over.push(element.tagName + (element.id ? '#' + element.id : ''));
        }
      });
      return { scroll: document.documentElement.scrollWidth, over };
    });
    // For a person to look at: what the page shows at this width.
    await page.screenshot({ path: path.join(path.dirname(pagePath), `termplan-web-${width}.png`) });
    check(wide.scroll <= width && wide.over.length === 0,
          `${width} px: nothing wider than the screen (${wide.scroll} px; ${wide.over.slice(0, 5)})`);
    if (fs.existsSync(axePath)) {
      await page.addScriptTag({ content: axe });
      const violations = await page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
      });
      check(violations.length === 0, `${width} px: axe-core finds nothing (${violations.join('; ')})`);
    }
  }
  check(errors.length === 0, `no script error (${errors.join('; ')})`);
  const away = requests.filter((url) => !/^(file|data|blob):/.test(url));
  check(away.length === 0, `no request leaves the device (${away.join(' ')})`);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
if (!fs.existsSync(axePath)) {
  console.log(`page_test: axe-core is not installed at ${axePath}: its checks were not run`);
}
console.log(`page_test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
