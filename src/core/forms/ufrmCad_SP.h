#pragma once

#include "core/forms/ufrmCad.h"
#include "core/forms/versoes.h"
#include "platform/db/saveInDoubt.h"

/// An item of "Localizar por".
struct Pesquisa {
    QString caption;
    /// The condition for what was typed. It may raise a Refusal.
    std::function<Sql(const QString& typed)> condition;
    /// A mask of 9s for the search text.
    QString mask = {};
    bool digitsOnly = false;
};

Pesquisa contem(const QString& caption, const char* column);
Pesquisa comecaCom(const QString& caption, const char* column);
/// Text that is no number finds nothing.
Pesquisa porNumero(const QString& caption, const char* column);
Pesquisa porDia(const QString& caption, const char* column, const QString& whenInvalid = "Informe uma data válida.");

/// A registry: a list page with its search, and a data page that three procedures write.
///
/// The constructor of a subclass names the table, the rights, the searches, the list columns and the
/// fields, and MontaQry gives the query. The other hooks are for what is special.
class TfrmCad_SP : public TfrmCad {
public:
    /// The key of the current record; 0 while a new one is being typed.
    int ChaveID = 0;
    /// Opened as a lookup: OK, a double click or a save hands the record back.
    bool Secundaria = false;
    /// A lookup that only looks: no tool bar and no data page.
    bool Consulta = false;
    /// The list opens with the record of ChaveID alone.
    bool LocalizaID = false;
    /// Opens on a new record.
    bool Inclui = false;

    /// The list's current row.
    Record QRY() const { return dbg->current(); }
    /// Shows the form as a lookup and gives the chosen row; the empty record when cancelled.
    Record Escolhe();
    /// Makes the list of an open form hold this one record. Refuses while another is being edited.
    void Localiza(int key);
    /// The current record's row of the table of `setTable` (`linhaGravada`): what an action that writes beside the
    /// record, such as a link to it, locks first.
    Sql linhaDoRegistro() const;
    /// Reads the current record again and shows it, as after any write outside the save.
    void Recarrega();
    void mostraDados();

protected:
    TfrmCad_SP(const QString& caption, QString keyColumn);

    /// "funBanco" stands for SPIfunBanco, SPUfunBanco and SPDfunBanco; the suffix goes on the first two.
    void setTable(const QString& table, const QString& suffix = {});
    void addSearch(Pesquisa pesquisa);
    void setFields(const Item& fields);
    /// The usual end of MontaQry. To a select that ends in a where clause it adds the current key, or the
    /// search, or else the row limit; and the order.
    Sql lista(Sql select, bool PreencherCampos, const char* key, const char* order, int limit = 100) const;
    QString searchText() const { return EdtTextoLocaliza->text(); }
    /// Runs MontaQry and shows its rows.
    void abreLista(bool PreencherCampos);

    /// The list. With PreencherCampos, only the record of ChaveID; in the locate state, what is searched for.
    virtual Sql MontaQry(bool PreencherCampos) const = 0;
    /// Fills the lookup lists when the form opens.
    virtual void RetornaDados() {}
    /// Clears the fields for a new record.
    virtual void Limpa();
    /// Loads the current row into the fields. Called only when there is one.
    virtual void SetFields();
    virtual void Foco();
    /// The checks before a save, outside its transaction: `require`, `confirm`.
    virtual void ValidaCampos() {}
    /// What SPI and SPU get: "@column" of every saved field.
    virtual Params parametros() const;
    /// The writes. Each runs in the one transaction of its action, and an override may add others.
    virtual void SetInsert();
    virtual void SetUpdate();
    virtual void SetDelete();
    /// The rows that a save of the current record writes back (`linhaGravada`); by default the row of the table of
    /// `setTable`. Their versions are read at "Altera", in one statement and before the record itself, so the rows are
    /// named from ChaveID alone; a save is refused when another workstation, or another window's save, has changed
    /// one of them since. What this window's own actions and dialogs commit meanwhile is its own (`versoes.h`).
    virtual std::vector<Sql> linhasGravadas() const;
    /// Rows of others that the save writes only in the columns that its user changed, such as an order's people: read
    /// and checked with the others, but a change of this workstation's, from any window, is kept and no refusal.
    virtual std::vector<Sql> linhasAlheias() const { return {}; }
    /// The window has just read these rows of others itself (`VersoesLidas::releu`).
    void releuLinhas(const std::vector<Sql>& rows) { versoes.releu(rows); }
    /// The versions read at "Altera", for an action of the window that writes the record's fields besides its save.
    const VersoesLidas& versoesLidas() const { return versoes; }
    /// Takes the new key from the outputs of SPI.
    virtual void SetKey(const Record& outputs);
    /// The save has been committed, and the fields still hold what was typed.
    virtual void Gravado(bool /*incluiu*/) {}
    /// The saved row has been read again and is shown.
    virtual void DepoisDeGravar(bool /*incluiu*/) {}

    void FormShow() override;
    void Operacao(TOperacao op) override;
    void tbtAlteraClick() override;
    /// Refuses to alter the record as it has just been read again, before anything is shown for editing.
    virtual void exigeAlteravel(const Record& /*lido*/) {}
    void tbtCancelaClick() override;
    /// Raises when the save fails, and the form then stays as it was.
    void tbtGravaClick() override;
    void tbtExcluiClick() override;
    virtual void btnLocalizaClick();
    virtual void btnOKClick();
    virtual void tbsDadosShow();
    /// After Limpa or SetFields.
    virtual void registroMostrado() {}
    /// The current row, or a Refusal.
    Record exigeRegistro() const;

    QString SPI, SPU, SPD;
    /// Whatever holds the record's fields; enabled only while editing.
    std::vector<QWidget*> masterPanels;

    QTabWidget* PGC = new QTabWidget;
    QWidget* tbsLista = new QWidget;
    QWidget* tbsDados = new QWidget;
    Grid* dbg = named("dbg", grid()->lines(12));
    KeyedCombo* cmbLocalizaPor = named("cmbLocalizaPor", options("Localizar por", {}, {}));
    TextEdit* EdtTextoLocaliza = named("EdtTextoLocaliza", text("Texto a localizar"));
    QPushButton* BtnLocaliza = named("BtnLocaliza", button("Localizar", "edit-find", [this] { btnLocalizaClick(); }));
    /// The line of the search, to which a subclass may add filters: `Item(box).addTo(searchBar)`.
    QHBoxLayout* searchBar = new QHBoxLayout;
    QLabel* lblQtdResultado = label();
    QWidget* pnlBaixo;

private:
    bool gravacaoEmDuvidaConcluida();
    void aplicaPesquisa();
    void mostraLista(const Rows& rows);
    void mostraRegistro();

    QString keyColumn;
    QString tabela;
    VersoesLidas versoes{this};
    /// The save whose commit is in doubt, with the key that it wrote.
    SaveInDoubt<int> gravacaoEmDuvida;
    std::vector<Pesquisa> pesquisas;
    Rows listBeforeAlter;
};

/// Registries whose procedures are called by their own SetInsert, SetUpdate and SetDelete need no other mechanism.
using TfrmCad_SP2 = TfrmCad_SP;
