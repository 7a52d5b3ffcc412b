// The bar code library, loaded when the first code is drawn.

#include "platform/values/LazyLibrary.h"

#include <zint.h>

namespace {

LazyLibrary& zint()
{
    static LazyLibrary library("zint", "2.11");
    return library;
}

} // namespace

zint_symbol* ZBarcode_Create()
{
    CALL_LAZILY(zint(), ZBarcode_Create)();
}

void ZBarcode_Delete(zint_symbol* symbol)
{
    CALL_LAZILY(zint(), ZBarcode_Delete)(symbol);
}

int ZBarcode_Encode_and_Buffer_Vector(zint_symbol* symbol, const unsigned char* source, int length, int rotate_angle)
{
    CALL_LAZILY(zint(), ZBarcode_Encode_and_Buffer_Vector)(symbol, source, length, rotate_angle);
}
