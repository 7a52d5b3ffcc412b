/*
 * Builds the dialog that pairs a file name with one claim document of an order: the constructor
 * loads the choices, and the OK handler closes it as accepted once one is selected, its key
 * staying in cbbDocumentos.
 */
#include "service_orders/documents/ufrmAssociarArquivo.h"

TfrmAssociarArquivo::TfrmAssociarArquivo(const QString& nmArquivo, const QList<int>& lstDocumentos, int idOS)
    : TfrmSimples("Associar Arquivo")
{
    // Keys in lstDocumentos that already have a row in funDocumentoSinistro for this order are
    // filtered out here, so a stale list offers no document twice.
    const Rows documentos = db.query(R"(
        select SD.idServicoDocumento,
               case when SD.flAssegurado then 'Segurado' else 'Beneficiário' end || ' - ' || D.nmDocumento
        from cntServicoDocumento SD
        join tbgDocumento D on D.idDocumento = SD.idDocumento
        where SD.idServicoDocumento = any(?)
          and not exists (select from funDocumentoSinistro DS
                          where DS.idOS = ? and DS.idServicoDocumento = SD.idServicoDocumento)
        order by SD.flAssegurado desc, SD.idServicoDocumento)",
                                     lstDocumentos, idOS);
    cbbDocumentos->fill(documentos, documentos.isEmpty() ? "--SEM DOCUMENTO PARA ANEXAR" : "--ESCOLHA UM DOCUMENTO");
    DisplayField* arquivo = shown("Arquivo");
    arquivo->setValue(nmArquivo);
    preferredSize = {520, 0};
    setContents(Column{arquivo, cbbDocumentos, okCancel([this] { btnOKClick(); })});
}

void TfrmAssociarArquivo::btnOKClick()
{
    // The prompt fails this test, so an empty list can be left just by cancelling.
    require(cbbDocumentos->key() > 0, "Selecione o Documento", cbbDocumentos);
    accept();
}
