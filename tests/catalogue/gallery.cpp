#include "support/Gallery.h"
#include "catalogue/area.h"
#include "catalogue/small/ufrmCadArquivoImpressao.h"

const TestedArea tested(catalogueArea);

TEST_F(Gallery, TfrmCadArquivoImpressao)
{
    TfrmCadArquivoImpressao form;
    form.Secundaria = true;
    show(form);
}
