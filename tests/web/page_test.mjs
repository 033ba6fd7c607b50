// The web page opened from disk in headless Chromium, fed catalogues one after
// another through its file chooser: what it shows must be termplan-view's page
// for the same file, what it saves termplan's timetable and termplan-view's
// CSV byte for byte, it must ask for nothing over a network, fit a phone's
// width, and give axe-core nothing to fault.
//
// node page_test.mjs PAGE PUPPETEER_FOLDER AXE_FILE LINUX_PROGRAMS_FOLDER CATALOGUE...
// Exits 77 (skipped) when Chromium or puppeteer-core is not there.
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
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

// A saved file: waits until Chromium has finished writing `name`.
async function savedFile(name) {
  const file = path.join(downloads, name);
  for (let tries = 0; tries < 200; ++tries) {
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) {
      return fs.readFileSync(file);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return null;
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
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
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
    await page.click('#save-timetable');
    const timetable = await savedFile(`${stem}-课表.txt`);
    check(timetable !== null && expected.timetable !== null, `${name}: the timetable is saved`);
    if (timetable !== null && expected.timetable !== null) {
      sameBytes(timetable, expected.timetable, `${name}: the saved timetable is termplan's`);
    }
    await page.click('#save-csv');
    const csv = await savedFile(`${stem}.csv`);
    check(csv !== null, `${name}: the CSV is saved`);
    if (csv !== null) {
      sameBytes(csv, expected.csv, `${name}: the saved CSV is termplan-view's`);
    }
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads);
  }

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
