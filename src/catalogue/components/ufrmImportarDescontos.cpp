#include "catalogue/components/ufrmImportarDescontos.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"

namespace {

Sql temDesconto()
{
    return Sql("exists (select from funDescontoComponente D where D.idComponente = C.idComponente)");
}

Rows componentesComPreco(const Sql& condicao)
{
    Rows rows(QStringList{"chave", "nome"});
    for (const Record& componente : ListasDeComponentes::ativos(condicao))
        rows.append(
            {componente["chave"], componente.text("nome") + " -  " + formatReais(componente.decimal("vlComponente"))});
    return rows;
}

} // namespace

TfrmImportarDescontos::TfrmImportarDescontos() : TfrmSimples("Importação Descontos")
{
    cbbComponente->fill(componentesComPreco(temDesconto()), "--SELECIONE UM COMPONENTE")->onChosen([this] {
        MontaLista();
    });
    setContents(Column{cbbComponente, clbComponentes, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {560, 480};
}

/// A figure in reais would be read as a percentage by a component of the other kind.
void TfrmImportarDescontos::MontaLista()
{
    clbComponentes->fill(componentesComPreco(
        Sql("not ? and C.flDescontoValor = (select flDescontoValor from funComponente where idComponente = ?)",
            temDesconto(), cbbComponente->key())));
}

void TfrmImportarDescontos::grava()
{
    require(cbbComponente->key() > 0,
            "Selecione o Componente Principal Que Irá Informar quais Descontos serão Importados!", cbbComponente,
            Refusal::information);
    const QList<int> destinos = clbComponentes->checkedKeys();
    require(!destinos.isEmpty(), "Selecione os Componentes Que Ião Receber os Descontos!", clbComponentes,
            Refusal::information);

    // The list was read when the principal was chosen: only a component that still has no discount, read again under
    // its lock, takes those of the principal; one that has some by then refuses them all.
    const QStringList nomes = clbComponentes->checkedTexts();
    const auto copia = [&] {
        QStringList jaTinham;
        for (qsizetype i = 0; i < destinos.size(); ++i) {
            require(bool(travaLinha(linhaGravada("funComponente", "idComponente", destinos[i]), "for no key update")),
                    "Este registro não existe mais.");
            if (db.exists("select from funDescontoComponente where idComponente = ?", destinos[i]))
                jaTinham << nomes[i].section(" -  ", 0, 0).trimmed();
            else
                db.call("SPIfunDescontoComponente_Importa",
                        {{"@idComponentePrimario", cbbComponente->key()}, {"@idComponenteSecundario", destinos[i]}});
        }
        require(jaTinham.isEmpty(),
                "Já têm descontos:\r\r" + jaTinham.join("\r") + "\r\rNada foi gravado. Desmarque-os e grave de novo.");
    };
    comoErro([&] { gravaTudo(copia); });
    showInformation("Cadastros Finalizados com Sucesso!");
    accept();
}
