#include "catalogue/PaginaDeVinculos.h"

#include "platform/widgets/ownWords.h"

void gravaTudo(const Handler& writes, const QString& seFalhar, Refusal::Icon icon)
{
    const auto tudo = [&] {
        Transaction transaction(db);
        writes();
        transaction.commit();
    };
    if (seFalhar.isEmpty())
        tudo();
    else
        inOwnWords<DatabaseError>(db, tudo, seFalhar, icon);
}

void comoErro(const Handler& passos, const QString& prefixo)
{
    inOwnWords(db, passos, [&](const Error& erro) { return Refusal(prefixo + messageOf(erro)); });
}

PaginaDeVinculos::PaginaDeVinculos(const TfrmCad_SP& cadastro, const QString& chave, const QString& adicionar,
                                   const QString& remover)
    : cadastro(cadastro),
      btnAdicionar(botao(adicionar, "list-add", [this] { adiciona(); })),
      btnRemover(botao(remover, "list-remove", [this] { remove(); })),
      chave(chave)
{
    lista->keyedBy(chave);
}

void PaginaDeVinculos::comMarcacao(const QString& marcarTodos)
{
    marcavel = true;
    lista->checkable();
    if (!marcarTodos.isEmpty())
        chbMarcarTodos = flag(marcarTodos)->onClicked([this] { lista->checkAll(chbMarcarTodos->isChecked()); });
}

void PaginaDeVinculos::monta(const QString& titulo, std::vector<Item> entradas, const std::vector<Item>& outros,
                             const std::vector<Item>& rodape)
{
    entradas.insert(entradas.end(), {btnAdicionar, btnRemover});
    entradas.insert(entradas.end(), outros.begin(), outros.end());

    std::vector<Item> linhas{Row(entradas), lista};
    if (!titulo.isEmpty())
        linhas.insert(linhas.begin(), heading(titulo));
    if (chbMarcarTodos)
        linhas.emplace_back(chbMarcarTodos);
    if (!rodape.empty())
        linhas.push_back(Row(rodape));
    setContents(Column(linhas));
}

void PaginaDeVinculos::refresh()
{
    lista->setRows(db.query(consulta()));
    if (chbMarcarTodos)
        lista->checkAll(chbMarcarTodos->isChecked());
}

void PaginaDeVinculos::fazEMostra(const Handler& acao)
{
    actAndRefreshUnlessRefused(db, acao, [this] { refresh(); });
}

QPushButton* PaginaDeVinculos::botao(const QString& legenda, const QString& icone, Handler acao)
{
    return button(legenda, icone, [this, acao = std::move(acao)] { fazEMostra(acao); });
}

void PaginaDeVinculos::grava(const Handler& writes, const QString& seFalhar, Refusal::Icon icon)
{
    gravaTudo(writes, seFalhar, icon);
}

void PaginaDeVinculos::gravaCada(const std::vector<Record>& rows, const std::function<void(const Record&)>& write)
{
    if (!rows.empty())
        grava([&] { std::ranges::for_each(rows, write); });
}

void PaginaDeVinculos::exclui(const Record& vinculo)
{
    db.call(remocao.procedure, {{'@' + chave, vinculo[chave]}});
}

std::vector<Record> PaginaDeVinculos::escolhidos() const
{
    if (marcavel)
        return lista->checked();
    std::vector<Record> selecionados;
    for (const Record& vinculo : lista->rows())
        if (lista->selectionModel()->isSelected(lista->indexOf(vinculo)))
            selecionados.push_back(vinculo);
    return selecionados;
}

void PaginaDeVinculos::remove()
{
    const std::vector<Record> vinculos = escolhidos();
    if (vinculos.empty() && remocao.seNenhum.isEmpty())
        return;
    require(!vinculos.empty(), remocao.seNenhum, lista, remocao.iconeSeNenhum);
    if (const QString texto = pergunta(vinculos.front()); !texto.isEmpty())
        confirm(texto);

    const auto excluiTodos = [&] {
        for (const Record& vinculo : vinculos)
            exclui(vinculo);
    };
    grava(excluiTodos, remocao.seFalhar, remocao.iconeSeFalhar);
    if (!remocao.sucesso.isEmpty())
        showInformation(remocao.sucesso);
}
