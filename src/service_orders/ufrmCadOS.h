#pragma once

#include "service_orders/editor/EditorOS.h"
#include "service_orders/editor/FichaOS.h"

/// The order editor's shell: the list, the tool bar and the sequence of a save.
class TfrmCadOS : public TfrmCad_SPMestreDetalhe, public EditorOS {
public:
    TfrmCadOS();

    /// Fills in the search by order number, without running it.
    void preenchePesquisa(const QString& cdOS);

    void addAba(AbaOS aba, const QString& caption, DetailPage* page) override;
    QAction* addAcao(MenuOS menu, const QString& caption, Handler handler, const QString& icon) override;
    QToolButton* addBotao(const QString& caption, const QString& icon, Handler handler) override;
    void addPainel(QWidget* panel) override;

private:
    void montaLista();
    void montaBarra();
    void montaPaginasMestres();
    void mostraFicha();
    Handler comOSAtual(Handler handler);
    void mostraRecarregada();

    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override { ficha.RetornaDados(); }
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    void SetInsert() override { ChaveID = ficha.insere(); }
    void SetUpdate() override { ficha.altera(ChaveID); }
    std::vector<Sql> linhasGravadas() const override;
    std::vector<Sql> linhasAlheias() const override;
    void DepoisDeGravar(bool incluiu) override;
    void Operacao(TOperacao op) override;
    void tbtAlteraClick() override;
    void exigeAlteravel(const Record& lido) override;
    void tbtCancelaClick() override;
    void tbtMembroClick();
    bool FormCloseQuery() override;

    FichaOS ficha;
    QToolButton* tbtMembro = nullptr;
    std::map<MenuOS, QToolButton*> menus;
    std::vector<QToolButton*> botoes;
    std::map<AbaOS, DetailPage*> abas;
    QVBoxLayout* paineis = new QVBoxLayout;
};

/// Shows one order in the editor's list, in the window that is open or else in a new one.
TfrmCadOS& AbreOS(int idOS);
