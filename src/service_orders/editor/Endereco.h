#pragma once

#include "platform/values/Signal.h"
#include "platform/widgets/widgets.h"

/// Combo boxes for state, city, neighbourhood and street, or the first few of them. Each lists what lies in the
/// choice before it.
class CascataDeEndereco {
public:
    /// What a choice fills anew: every level below it, each on its prompt, or only the next one, the others keeping
    /// their lists until the level just above them is chosen.
    enum Alcance { todosAbaixo, soOSeguinte };

    /// The prompts stand first in each list; without them, those of the order's own addresses.
    explicit CascataDeEndereco(std::vector<KeyedCombo*> niveis, QStringList prompts = {},
                               Alcance alcance = todosAbaixo);
    CascataDeEndereco(const CascataDeEndereco&) = delete;

    /// Rebuilds the chain from the top on these keys; the levels without one end on their prompt.
    void seleciona(const QList<int>& keys);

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

    /// `local` ends the names of its combo boxes: "cmbCidadeVelorio".
    CampoDeEndereco(const QString& local, const QString& column, Uso uso = obrigatorio, QStringList prompts = {},
                    CascataDeEndereco::Alcance alcance = CascataDeEndereco::todosAbaixo);

    Value value() const override;
    void setValue(const Value& key) override;
    QString displayText() const override { return cmbLogradouro->currentText(); }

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
    KeyedCombo* cmbEstado = sized(4, choice("UF"));
    KeyedCombo* cmbCidade = choice("Cidade");
    KeyedCombo* cmbBairro = choice("Bairro");
    KeyedCombo* cmbLogradouro = choice("Logradouro");
    DisplayField* edtCEP = sized(9, shown("CEP"));
    QToolButton* btnEndereco = nullptr;
    CascataDeEndereco cascata;
};
