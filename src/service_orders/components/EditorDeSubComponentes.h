#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/components/subcomponentes.h"

/// The dialog in which the parts of one line are taken and given back, each change stored at once. A subclass says
/// where they are stored: see TfrmEditaSubComponente, which is the order's.
class EditorDeSubComponentes : public TfrmSimples {
public:
    /// Takes the mandatory parts of a line that has none, and shows the dialog. Refuses a component without parts.
    void Abre();

protected:
    struct Textos {
        QString titulo;
        QString colunaDisponiveis, colunaGravados;
        /// The first item of a group's combo box.
        QString escolhaDoGrupo;
        /// For "Remover" with nothing selected.
        QString nadaSelecionado;
    };
    enum class Mudanca { Insercao, Alteracao, Remocao, Limpeza };

    using TfrmSimples::TfrmSimples;

    /// The subclass's constructor ends with this.
    void montaJanela(Textos textos);

    /// The rows of subComponentesDe, in the order of the lists.
    virtual Rows LeSubComponentes() const = 0;
    /// Locks the order or the sale. Each action begins its transaction with this.
    virtual void Trava() = 0;
    virtual void InsereSubComponente(const Record& parte, int quantidade) = 0;
    virtual void AlteraSubComponente(const Record& parte, int quantidade) = 0;
    virtual void ExcluiSubComponente(const Record& parte) = 0;
    /// These two may refuse, after Trava.
    virtual void exigeInsercao() const {}
    virtual void exigeLimpeza(const Rows& /*partes*/) const {}
    /// What the user has done, in its transaction. A Limpeza names no part.
    virtual void Registra(Mudanca, const QString& /*nmSubComponente*/) {}

    void FormShow() override { MontaQry(); }

    /// Whether a group's member that is refused ends the insertion of those after it.
    bool paraNaPrimeiraRecusa = false;

    /// Its rows have QtDisponivel, and those of the other QtGravada.
    Grid* lsvSubComponente = named("lsvSubComponente", grid());
    Grid* lsvGravados = named("lsvGravados", grid()->lines(6));
    TextEdit* edtQtInsere = named("edtQtInsere", sized(6, text("")));
    TextEdit* edtQtRemove = named("edtQtRemove", sized(6, text("")));

private:
    void MontaQry();
    KeyedCombo* CriaComboGrupo(const OfertaDeSubComponente& grupo);
    /// Runs the change in a transaction, on the parts as they are stored, and shows the outcome.
    void grava(const std::function<void(const Rows& partes)>& change);

    void btnInserirClick();
    void insereSelecionado(const Rows& partes);
    QStringList insereMembrosEscolhidos(const Rows& partes);
    void btnRemoverClick();
    void btnLimparClick();

    Textos textos;
    std::vector<KeyedCombo*> combos;
};
