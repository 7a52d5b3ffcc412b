#pragma once

#include "platform/values/Signal.h"
#include "platform/widgets/widgets.h"
#include "service_orders/editor/ListaDeEscolha.h"

/// The states, to be filled with the other lists of a page.
ListaDeEscolha* listaDeEstados(const QString& caption, const QString& column = {}, const QString& prompt = "---");

/// Combo boxes for state, city, neighbourhood and street, or the first few of them. Each lists what lies in the
/// choice before it.
class CascataDeEndereco {
public:
    /// What a choice fills anew: every level below it, each on its prompt, or only the next one, the others keeping
    /// their lists until the level just above them is chosen.
    enum Alcance { todosAbaixo, soOSeguinte };

    /// The prompts stand first in each list; without them, those of the order's own addresses. A first level that is a
    /// ListaDeEscolha is filled with the other lists of its page, in their statement; any other reads the states here.
    explicit CascataDeEndereco(std::vector<KeyedCombo*> niveis, QStringList prompts = {},
                               Alcance alcance = todosAbaixo);
    CascataDeEndereco(const CascataDeEndereco&) = delete;

    /// Rebuilds the chain from the top on these keys; the levels without one end on their prompt.
    void seleciona(const QList<int>& keys);
    /// Rebuilds the chain on the places around this street, read with their lists in one statement, and gives the
    /// street's postal code.
    Value selecionaRua(int idLogradouro);
    /// What `seleciona` and `selecionaRua` read on those keys, to be read ahead with other lists.
    std::vector<Sql> consultasDe(const QList<int>& keys) const;
    std::vector<Sql> consultasDaRua(int idLogradouro) const;

    /// A choice of the user has filled the last level anew, which now shows its prompt.
    Signal<> ultimoRefeito;

private:
    void monta(size_t nivel, int key);

    std::vector<KeyedCombo*> niveis;
    QStringList prompts;
};

/// A street, chosen down its cascade or in the street registry. Its value is the street's key.
class CampoDeEndereco : public QWidget, public Field {
public:
    /// An optional address has no postal code, and keeps its street until another, or none, is chosen in that list.
    enum Uso { obrigatorio, opcional };
    /// The states are read by the field itself, or with the other lists of its page (see CascataDeEndereco).
    enum Estados { lidosAqui, lidosComAsListas };

    /// `local` ends the names of its combo boxes: "cmbCidadeVelorio".
    CampoDeEndereco(const QString& local, const QString& column, Uso uso = obrigatorio, QStringList prompts = {},
                    CascataDeEndereco::Alcance alcance = CascataDeEndereco::todosAbaixo, Estados estados = lidosAqui);

    Value value() const override;
    void setValue(const Value& key) override;
    QString displayText() const override { return cmbLogradouro->currentText(); }
    /// What setValue reads for this key.
    std::vector<Sql> consultasPara(const Value& key) const { return cascata.consultasDaRua(key.integer()); }

    /// The four lists, not the street lookup beside them.
    void habilitaListas(bool enabled);

    /// The user has chosen a street, or none (0).
    Signal<int> escolhido;
    /// A choice above the street has filled the street list anew.
    Signal<>& ruasRefeitas() { return cascata.ultimoRefeito; }

private:
    void cmbLogradouroClick();
    void btnEnderecoClick();

    const Uso uso;
    int idLogradouro = 0;
    KeyedCombo* cmbEstado;
    KeyedCombo* cmbCidade = choice("Cidade");
    KeyedCombo* cmbBairro = choice("Bairro");
    KeyedCombo* cmbLogradouro = choice("Logradouro");
    DisplayField* edtCEP = sized(9, shown("CEP"));
    QToolButton* btnEndereco = nullptr;
    CascataDeEndereco cascata;
};

/// An address of the order's own pages, whose states come with the other lists of the pages.
inline CampoDeEndereco* enderecoDaOS(const QString& local, const QString& column,
                                     CampoDeEndereco::Uso uso = CampoDeEndereco::obrigatorio)
{
    return new CampoDeEndereco(local, column, uso, {}, CascataDeEndereco::todosAbaixo,
                               CampoDeEndereco::lidosComAsListas);
}
