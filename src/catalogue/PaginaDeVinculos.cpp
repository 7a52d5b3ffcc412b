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

namespace {

/// Ends an add that found every chosen link stored already, so that its transaction rolls back.
struct NadaNovo {};

/// Whoever added them, this window or another, or another workstation, the words say only that they are there.
QString jaConstam(const QStringList& nomes)
{
    if (nomes.size() == 1)
        return QString("\"%1\" já consta desta lista, e não foi incluído de novo.").arg(nomes.first());
    return "Estes já constam desta lista, e não foram incluídos de novo:\r\r" + nomes.join("\r");
}

} // namespace

void PaginaDeVinculos::travaDono() const
{
    require(bool(travaLinha(cadastro.linhaDoRegistro(), "for no key update")), "Este registro não existe mais.");
}

void PaginaDeVinculos::adicionaCada(const Novos& novos, const std::function<void(const Record&)>& write,
                                    const QString& seFalhar, Refusal::Icon icon)
{
    if (novos.escolhidos.empty())
        return;
    QStringList deixados;
    try {
        grava(
            [&] {
                deixados.clear();
                travaDono();
                const QList<int> guardados =
                    db.query(Sql("select ? as chave from ? where ? = ?", Sql::name(novos.coluna),
                                 Sql::name(vinculos.tabela), Sql::name(vinculos.dono), dono()))
                        .integers("chave");
                bool algum = false;
                for (const Record& novo : novos.escolhidos) {
                    if (guardados.contains(novo.integer(novos.chave))) {
                        deixados << novo.text(novos.nome).trimmed();
                    } else {
                        write(novo);
                        algum = true;
                    }
                }
                if (!algum)
                    throw NadaNovo();
            },
            seFalhar, icon);
    } catch (const NadaNovo&) {
        refresh();
        throw Refusal(jaConstam(deixados) + "\r\rNada foi gravado.", Refusal::information);
    }
    if (!deixados.isEmpty())
        showInformation(jaConstam(deixados) + "\r\rOs demais foram incluídos.");
}

void PaginaDeVinculos::adicionaUm(int chave, const QString& nome, const QString& coluna, const Handler& write,
                                  const QString& seFalhar, Refusal::Icon icon)
{
    Rows um({"chave", "nome"});
    um.append({chave, nome});
    adicionaCada(
        {.escolhidos = {um.first()}, .chave = "chave", .nome = "nome", .coluna = coluna},
        [&](const Record&) { write(); }, seFalhar, icon);
}

std::vector<Record> PaginaDeVinculos::aindaGuardados(const std::vector<Record>& escolhidos) const
{
    if (vinculos.tabela.isEmpty())
        return escolhidos;
    travaDono();
    QList<int> chaves;
    for (const Record& vinculo : escolhidos)
        chaves << vinculo.integer(chave);
    const QList<int> guardados =
        db.query(Sql("select ? as chave from ? where ? = ? and ? = any(?)", Sql::name(chave),
                     Sql::name(vinculos.tabela), Sql::name(vinculos.dono), dono(), Sql::name(chave), chaves))
            .integers("chave");
    std::vector<Record> restantes;
    std::ranges::copy_if(escolhidos, std::back_inserter(restantes),
                         [&](const Record& vinculo) { return guardados.contains(vinculo.integer(chave)); });
    return restantes;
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
    const std::vector<Record> marcados = escolhidos();
    if (marcados.empty() && remocao.seNenhum.isEmpty())
        return;
    require(!marcados.empty(), remocao.seNenhum, lista, remocao.iconeSeNenhum);
    if (const QString texto = pergunta(marcados.front()); !texto.isEmpty())
        confirm(texto);

    const auto excluiTodos = [&] {
        for (const Record& vinculo : aindaGuardados(marcados))
            exclui(vinculo);
    };
    grava(excluiTodos, remocao.seFalhar, remocao.iconeSeFalhar);
    if (!remocao.sucesso.isEmpty())
        showInformation(remocao.sucesso);
}
