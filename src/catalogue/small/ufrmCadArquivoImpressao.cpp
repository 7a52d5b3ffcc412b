/*
 * Keeps the list of print file names, which can be typed or picked from disk; only the name is
 * stored, neither folder nor content.
 */
#include "catalogue/small/ufrmCadArquivoImpressao.h"

TfrmCadArquivoImpressao::TfrmCadArquivoImpressao()
    : TfrmCad_SP2("Cadastro de Arquivos de Impressão dos Serviços", "idArquivoImpressao")
{
    setTable("cntArquivoImpressao");
    addSearch(contem("Nome do arquivo", "nmArquivoImpressao"));
    dbg->setColumns({{"nmArquivoImpressao", "Arquivo", 400}});
    setFields(withButton(edtNmArquivo, "Procurar o arquivo", [this] { procuraArquivo(); }));
}

Sql TfrmCadArquivoImpressao::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idArquivoImpressao, nmArquivoImpressao from cntArquivoImpressao where true"),
                 PreencherCampos, "idArquivoImpressao", "nmArquivoImpressao nulls first");
}

void TfrmCadArquivoImpressao::procuraArquivo()
{
    const QString path =
        chooseFileToOpen("Arquivos do FastReport", "Arquivos do Fast Report (*.fr3);;Todos os Arquivos (*)");
    // "C:/modelos/plano.fr3" becomes "plano.fr3". A cancelled dialog gives an empty path and
    // leaves the field as it was.
    if (!path.isEmpty())
        edtNmArquivo->setText(QFileInfo(path).fileName());
}
