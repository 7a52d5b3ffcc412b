/*
 * Makes PDF pages through a function that is resolved from the module at the first call and kept
 * for later ones.
 */
#include "core/documents/PdfPages.h"

#include "platform/values/LazyLibrary.h"

std::unique_ptr<PdfPages> makePdfPages()
{
    static LazyLibrary module(QCoreApplication::applicationDirPath() + "/exequor_pdf", {});
    static auto* const make = module.resolve<PdfPages*()>("exequorPdfPages");
    return std::unique_ptr<PdfPages>(make());
}
