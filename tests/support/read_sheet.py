"""Prints a worksheet as JSON. Arguments: the file, and the index of the sheet."""
import json
import sys

import openpyxl

path, index = sys.argv[1], int(sys.argv[2])
sheet = openpyxl.load_workbook(path).worksheets[index]
results = openpyxl.load_workbook(path, data_only=True).worksheets[index]
types = {"s": "text", "n": "number", "d": "date", "f": "formula"}

cells = {
    cell.coordinate: {
        "type": types[cell.data_type],
        "value": str(results[cell.coordinate].value),
        "formula": cell.value if cell.data_type == "f" else "",
        "format": cell.number_format,
        "font": cell.font.name,
        "bold": bool(cell.font.b),
        "fill": "#" + cell.fill.fgColor.rgb[2:].lower() if cell.fill.fill_type else "",
    }
    for row in sheet.iter_rows()
    for cell in row
    if cell.value is not None
}
json.dump({"name": sheet.title, "cells": cells, "merged": [str(r) for r in sheet.merged_cells.ranges]}, sys.stdout)
