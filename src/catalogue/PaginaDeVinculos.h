#pragma once

#include "core/forms/marcados.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// Runs the writes of one action, whole or not at all. With `seFalhar`, that is what the user reads when the
/// database refuses or fails.
void gravaTudo(const Handler& writes, const QString& seFalhar = {}, Refusal::Icon icon = Refusal::error);
/// Any failure of the steps reads as the prefix and its reason.
void comoErro(const Handler& passos, const QString& prefixo = "ERRO: ");

/// A detail page that lists what is linked to the registry's record, with a button that adds and one that removes.
///
/// The constructor of a subclass sets the columns, `vinculos` and `remocao`, and ends with `monta`. Removal takes the
/// ticked rows of a list with check boxes, and the selected rows of any other.
///
/// The list may be older than what is stored: another workstation, or another window, may have added or removed a
/// link since it was shown. So the links are written as a set that hangs on the registry's record (`gravaMarcados`):
/// a link is added only once the set has been read again under the lock of the record, in the add's own transaction,
/// and one that is there by then is left out, and said; and a link that is gone by its removal is left out without a
/// word, since what the user wanted is done.
class PaginaDeVinculos : public DetailPage {
public:
    void refresh() override;

protected:
    /// A text that is left empty is not shown.
    struct Remocao {
        /// Gets the key of the link.
        QString procedure;
        /// When no row is chosen.
        QString seNenhum = {};
        Refusal::Icon iconeSeNenhum = Refusal::error;
        QString pergunta = {};
        QString sucesso = {};
        QString seFalhar = {};
        Refusal::Icon iconeSeFalhar = Refusal::error;
    };

    /// Where the links are stored: their table and its column of the registry's key.
    struct Vinculos {
        QString tabela;
        QString dono;
    };

    /// What is to be linked, each once: the chosen rows, their column of what each one links and the one that names
    /// it to the user, and the links' column that holds it.
    struct Novos {
        std::vector<Record> escolhidos;
        QString chave;
        QString nome;
        QString coluna;
    };

    /// `chave` is the key column of the links.
    PaginaDeVinculos(const TfrmCad_SP& cadastro, const QString& chave, const QString& adicionar = "Adicionar",
                     const QString& remover = "Remover");

    /// Gives the rows check boxes and, when it has a caption, the page a box that ticks them all.
    void comMarcacao(const QString& marcarTodos = {});
    /// The title, then a line with `entradas` (what a new link is made of), the two buttons and `outros`, then the
    /// list, and under it `rodape`.
    void monta(const QString& titulo, std::vector<Item> entradas = {}, const std::vector<Item>& outros = {},
               const std::vector<Item>& rodape = {});

    /// The key of the registry's record.
    int dono() const { return cadastro.ChaveID; }
    /// Runs an action that may write, and then shows the list again, as `actAndRefreshUnlessRefused` does.
    void fazEMostra(const Handler& acao);
    /// A button that does that.
    QPushButton* botao(const QString& legenda, const QString& icone, Handler acao);
    /// Writes in one transaction, as `gravaTudo` does, under the lock of the registry's record, on which every link
    /// hangs: so a link written here is this workstation's own, and whatever decides on the set reads it whole. The
    /// button that runs it shows the list again.
    void grava(const Handler& writes, const QString& seFalhar = {}, Refusal::Icon icon = Refusal::error) const;
    /// Links each of `novos` that the set, read again under the registry's lock in the add's transaction, does not
    /// hold yet, with one call of `write` each, as `grava` does; those that it holds by then are left out and named
    /// once the rest is stored. When it holds them all, nothing is written, the list is shown again and the add is
    /// refused, naming them. No rows change nothing.
    void adicionaCada(const Novos& novos, const std::function<void(const Record&)>& write, const QString& seFalhar = {},
                      Refusal::Icon icon = Refusal::error);
    /// The same for one link, of the key `chave` in the links' `coluna`, named `nome` to the user.
    void adicionaUm(int chave, const QString& nome, const QString& coluna, const Handler& write,
                    const QString& seFalhar = {}, Refusal::Icon icon = Refusal::error);

    virtual Sql consulta() const = 0;
    /// Asks what to link, and calls `grava`; the list is shown again after it.
    virtual void adiciona() = 0;
    /// Removes one link, inside the action's transaction.
    virtual void exclui(const Record& vinculo);
    /// For a question that names the link.
    virtual QString pergunta(const Record& /*vinculo*/) const { return remocao.pergunta; }

    const TfrmCad_SP& cadastro;
    Vinculos vinculos;
    Remocao remocao;
    Grid* const lista = grid();
    QPushButton* const btnAdicionar;
    QPushButton* const btnRemover;

private:
    std::vector<Record> escolhidos() const;
    void remove();
    /// The links as a set of the registry's record (`gravaMarcados`), its members read from their `coluna`.
    Conjunto conjunto(const QString& coluna) const;

    QString chave;
    bool marcavel = false;
    CheckBox* chbMarcarTodos = nullptr;
};
