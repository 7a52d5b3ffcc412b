/*
 * Dialog that collects a picture file, a branch and an order number for one component.
 * `btnOKClick` checks the fields first and then asks the database twice, and it accepts only when
 * no check has thrown. The dialog does not store the picture; the chosen path is read through
 * `arquivo`.
 */
#include "catalogue/components/ufrmIncluirImagemComponente.h"

TfrmIncluirImagemComponente::TfrmIncluirImagemComponente(int idComponente)
    : TfrmSimples("Incluir imagem no componente"), idComponente(idComponente)
{
    cmbFilial->fill(db.query("select idFilial, nmFilial from tbgFilial where not flDesativada order by 2, 1"),
                    "-- ESCOLHA UMA FILIAL --");
    const auto escolhe = [this] { escolheArquivo(); };
    edtNmArquivo->addButton("Selecione o Arquivo", escolhe, "document-open");
    setContents(Column{Row{edtNrOrdem, cmbFilial}, edtNmArquivo, okCancel([this] { btnOKClick(); })});
    preferredSize = {520, 0};
}

void TfrmIncluirImagemComponente::escolheArquivo()
{
    // An empty path means that no file was chosen; the path already in the field then stays.
    if (const QString caminho = chooseFileToOpen("Selecione o Arquivo"); !caminho.isEmpty())
        edtNmArquivo->setText(caminho);
}

void TfrmIncluirImagemComponente::btnOKClick()
{
    require(edtNrOrdem->Valor() > 0, "O número de ordem deve ser mairo que zero.", edtNrOrdem, Refusal::information);
    require(cmbFilial->key() > 0, "Selecione uma filial.", cmbFilial, Refusal::information);
    require(!edtNmArquivo->isBlank(), "Selecione o arquivo de imagem.", edtNmArquivo, Refusal::information);
    // One picture for each component and branch. The order number is a separate rule, checked
    // among the branch's pictures of whatever component.
    require(!db.exists("select from funImagemComponente where idComponente = ? and idFilial = ?", idComponente,
                       cmbFilial->key()),
            "Já existe uma imagem cadastrada para este componente nesta filial.", cmbFilial, Refusal::information);
    exigeOrdemLivre();
    accept();
}

void TfrmIncluirImagemComponente::exigeOrdemLivre()
{
    // With orders 1, 2 and 5 in the branch, asking for 2 is refused and 6 is suggested: the
    // highest plus one, not the gap at 3.
    const Record filial = db.first(R"(select bool_or(nrOrdem = ?) as flOcupada, max(nrOrdem) + 1 as nrProxima
                                      from funImagemComponente where idFilial = ?)",
                                   edtNrOrdem->Valor(), cmbFilial->key());
    if (!filial.flag("flOcupada"))
        return;
    const QString aviso = QString("Já existe uma imagem cadastrada com o número de ordem %1 para a filial \"%2\". "
                                  "Será sugerido automaticamente o próximo número disponível")
                              .arg(QString::number(edtNrOrdem->Valor()), cmbFilial->currentText());
    // `filial` is captured by value because this function has already been left when the
    // correction runs. The suggested number goes through all the checks again at the next OK.
    throw Refusal(aviso, Refusal::information, [this, filial] {
        edtNrOrdem->setValue(filial["nrProxima"]);
        focusOn(edtNrOrdem);
    });
}
