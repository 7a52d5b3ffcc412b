// The spreadsheet library, loaded when the first workbook is written.

#include "platform/values/LazyLibrary.h"

#include <xlsxwriter.h>

namespace {

// One instance serves all the functions below. Constructing it loads nothing; the first lookup
// does. The version comes from the header, so the library loaded matches the declarations compiled
// against.
LazyLibrary& xlsxwriter()
{
    static LazyLibrary library("xlsxwriter", LXW_SOVERSION);
    return library;
}

} // namespace

// The header declares this function with C linkage, so callers bind to this definition, and the
// plain name is also the one to look up in the library.
lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options)
{
    // The macro ends in `return real`, and the argument list after it completes the call. If the
    // lookup raises, the static pointer stays uninitialized and the next call tries again.
    CALL_LAZILY(xlsxwriter(), workbook_new_opt)(filename, options);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    CALL_LAZILY(xlsxwriter(), workbook_add_worksheet)(workbook, sheetname);
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    CALL_LAZILY(xlsxwriter(), workbook_add_format)(workbook);
}

// Returns the library's code unchanged; turning it into an Error is left to the caller.
lxw_error workbook_close(lxw_workbook* workbook)
{
    CALL_LAZILY(xlsxwriter(), workbook_close)(workbook);
}

// Workbook::save takes the address of this function as its deleter, so it has to remain a real
// function.
void lxw_workbook_free(lxw_workbook* workbook)
{
    CALL_LAZILY(xlsxwriter(), lxw_workbook_free)(workbook);
}

char* lxw_strerror(lxw_error error_num)
{
    CALL_LAZILY(xlsxwriter(), lxw_strerror)(error_num);
}

// The macro's `return` also fits void functions, since C++ lets them return a void expression.
void worksheet_fit_to_pages(lxw_worksheet* worksheet, uint16_t width, uint16_t height)
{
    CALL_LAZILY(xlsxwriter(), worksheet_fit_to_pages)(worksheet, width, height);
}

lxw_error worksheet_merge_range(lxw_worksheet* worksheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row,
                                lxw_col_t last_col, const char* string, lxw_format* format)
{
    // Still one statement: the parenthesis on the next line continues the macro's `return real`.
    CALL_LAZILY(xlsxwriter(), worksheet_merge_range)
    (worksheet, first_row, first_col, last_row, last_col, string, format);
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width,
                               lxw_format* format)
{
    CALL_LAZILY(xlsxwriter(), worksheet_set_column)(worksheet, first_col, last_col, width, format);
}

void worksheet_set_landscape(lxw_worksheet* worksheet)
{
    CALL_LAZILY(xlsxwriter(), worksheet_set_landscape)(worksheet);
}

void worksheet_set_paper(lxw_worksheet* worksheet, uint8_t paper_type)
{
    CALL_LAZILY(xlsxwriter(), worksheet_set_paper)(worksheet, paper_type);
}

// The pointer's type is taken from the header's declaration, so arguments that do not fit it fail
// to compile. Here the format precedes the result.
lxw_error worksheet_write_formula_num(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* formula,
                                      lxw_format* format, double result)
{
    CALL_LAZILY(xlsxwriter(), worksheet_write_formula_num)(worksheet, row, col, formula, format, result);
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format)
{
    CALL_LAZILY(xlsxwriter(), worksheet_write_number)(worksheet, row, col, number, format);
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format)
{
    CALL_LAZILY(xlsxwriter(), worksheet_write_string)(worksheet, row, col, string, format);
}

void format_set_align(lxw_format* format, uint8_t alignment)
{
    CALL_LAZILY(xlsxwriter(), format_set_align)(format, alignment);
}

// Takes the colour as 0xRRGGBB, the form in which SheetWriter passes it.
void format_set_bg_color(lxw_format* format, lxw_color_t color)
{
    CALL_LAZILY(xlsxwriter(), format_set_bg_color)(format, color);
}

void format_set_bold(lxw_format* format)
{
    CALL_LAZILY(xlsxwriter(), format_set_bold)(format);
}

void format_set_font_color(lxw_format* format, lxw_color_t color)
{
    CALL_LAZILY(xlsxwriter(), format_set_font_color)(format, color);
}

void format_set_font_name(lxw_format* format, const char* font_name)
{
    CALL_LAZILY(xlsxwriter(), format_set_font_name)(format, font_name);
}

void format_set_font_size(lxw_format* format, double size)
{
    CALL_LAZILY(xlsxwriter(), format_set_font_size)(format, size);
}

void format_set_num_format(lxw_format* format, const char* num_format)
{
    CALL_LAZILY(xlsxwriter(), format_set_num_format)(format, num_format);
}

void format_set_text_wrap(lxw_format* format)
{
    CALL_LAZILY(xlsxwriter(), format_set_text_wrap)(format);
}
