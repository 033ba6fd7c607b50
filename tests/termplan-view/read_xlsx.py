"""Reads a workbook termplan-view wrote, with openpyxl, and prints what a
person finds in it, a line each, for the tests to compare:
  sheets NAME...
  cell SEMESTER DAY PERIOD TEXT   (each period of a semester sheet's blocks)
  merged SEMESTER RANGE
  frozen SEMESTER CELL
  setup SEMESTER ORIENTATION PAPER FITTOPAGE
Semesters, days and periods count from 1. TEXT is the cell's name and id,
joined by the line break the cell holds, which is written here as "|"."""
import sys

import openpyxl


def main(path):
    book = openpyxl.load_workbook(path)
    print("sheets " + " ".join(book.sheetnames))
    for name in book.sheetnames:
        if not (name.startswith("第") and name.endswith("学期")):
            continue
        semester = int(name[1:-2])
        sheet = book[name]
        for merged in sorted(sheet.merged_cells.ranges, key=str):
            print("merged %d %s" % (semester, merged))
        spans = {}
        for merged in sheet.merged_cells.ranges:
            for row in range(merged.min_row, merged.max_row + 1):
                spans[(row, merged.min_col)] = (merged.min_row, merged.min_col)
        for row in range(2, 12):
            for column in range(2, 7):
                top = spans.get((row, column), (row, column))
                value = sheet.cell(row=top[0], column=top[1]).value
                if value:
                    print("cell %d %d %d %s" % (semester, column - 1, row - 1,
                                                value.replace("\n", "|")))
        print("frozen %d %s" % (semester, sheet.freeze_panes))
        setup = sheet.page_setup
        print("setup %d %s %s %s" % (semester, setup.orientation, setup.paperSize,
                                     sheet.sheet_properties.pageSetUpPr.fitToPage))


if __name__ == "__main__":
    main(sys.argv[1])
