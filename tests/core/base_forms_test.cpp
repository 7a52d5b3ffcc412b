/*
 * Checks the behaviour shared by registry forms, using small forms over the bank table in place of
 * a real registry. One has a second write, a guarded detail page and a record of changes; the
 * other varies its number of columns. Tests provoke failures by the text of a statement or by
 * cutting the connection, then compare what the database holds with what the form still shows. The
 * remaining tests cover searches, rights, lookups, the main window and the opening width.
 */
#include "core/Alteracoes.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "support/FormTest.h"

namespace {

constexpr int mayInclude = 102040601, mayUseDetail = 102040602;

/// Banks, each new one with a deceased type of the same name as a second write.
class TfrmProva : public TfrmCad_SPMestreDetalhe {
public:
    TfrmProva() : TfrmCad_SPMestreDetalhe("Cadastro de Provas", "idBanco")
    {
        setTable("funBanco");
        setRights(mayInclude, 0, 0);
        addSearch(contem("Nome", "nmBanco"));
        addSearch(porNumero("Chave", "idBanco"));
        dbg->setColumns({{"nmBanco", "Nome"}});
        addPage("Principal", text("Nome", "nmBanco", 50));
        addPage("Mais", text("Código", "cdCodigo", 5));
        addDetailPage("Detalhe", tagged(mayUseDetail, guardedButton), [this] {
            refreshed << ChaveID;
            // Enables the button without asking for the right; the rights test expects it to stay
            // unusable all the same when mayUseDetail is denied.
            guardedButton->setEnabled(true);
        });
        alteracoes.acompanhaCampos(this);
    }

    QList<int> refreshed;
    QString change;

private:
    Sql MontaQry(bool PreencherCampos) const override
    {
        return lista(Sql("select * from funBanco where true"), PreencherCampos, "idBanco", "nmBanco");
    }
    void SetFields() override
    {
        TfrmCad_SPMestreDetalhe::SetFields();
        // Taken after the base has filled the fields, as the state that Gravado compares with:
        // code "novo" here and "77" on saving are reported as that change.
        alteracoes.GravaInformacoesAtuais();
    }
    void SetInsert() override
    {
        TfrmCad_SPMestreDetalhe::SetInsert();
        // Runs after the base has inserted the bank. Both writes must stand or fall together, so
        // an error here has to undo the bank too.
        db.call("SPIfunTipoFalecido", {{"@nmTipoFalecido", parametros()["@nmBanco"]}});
    }
    void Gravado(bool) override { change = alteracoes.MontaDescricaoAlteracao(); }

    // Initialised before the constructor's body, which already hands it to the detail page.
    QPushButton* guardedButton = button("Guardado", {}, [] {});
    Alteracoes alteracoes;
};

/// Banks under as many columns of their name as asked, as a registry sets them when it is made.
template <int Columns>
class TfrmListaLarga : public TfrmCad_SP {
public:
    TfrmListaLarga() : TfrmCad_SP("Cadastro de Listas", "idBanco")
    {
        setTable("funBanco");
        addSearch(contem("Nome", "nmBanco"));
        std::vector<GridColumn> columns;
        // Each column asks for a width of 150: five want 750 together, twelve want 1800.
        for (int i = 1; i <= Columns; ++i)
            columns.push_back({"nmBanco", QString("Nome %1").arg(i), 150});
        dbg->setColumns(std::move(columns));
        setFields(text("Nome", "nmBanco", 50));
    }

private:
    Sql MontaQry(bool PreencherCampos) const override
    {
        return lista(Sql("select * from funBanco where true"), PreencherCampos, "idBanco", "nmBanco");
    }
};

struct BaseForms : FormTest {
    TfrmProva& typingNew(const QString& name)
    {
        auto& form = Geral.CriaForm<TfrmProva>();
        user.click(form, "Inclui");
        user.type(form, "Nome", name);
        return form;
    }
};

} // namespace

TEST_F(BaseForms, AFailedSaveWritesNothingAndKeepsWhatWasTyped)
{
    auto& form = typingNew("Novo");
    EXPECT_FALSE(user.canUse(form, "Detalhe"));
    failStatementWith("SPIfunTipoFalecido");
    user.expect({error("Aconteceu um erro ao tentar gravar: \r\rfalha provocada")});
    user.click(form, "Grava");
    // The bank was inserted before the second write failed, so a count of zero proves the
    // rollback. The key must stay 0 as well, or the form would take the bank for a stored one.
    EXPECT_EQ(count("funBanco where nmBanco = 'Novo'"), 0);
    EXPECT_EQ(form.ChaveID, 0);

    // Cuts the connection at the second write, in the middle of the save. The observer is removed
    // before the next attempt, which would otherwise be cut too.
    db.observer = [&](const Sql& statement) {
        if (statement.text().contains("SPIfunTipoFalecido"))
            cutConnection();
    };
    user.expect({error("A conexão com o banco de dados foi perdida")});
    user.click(form, "Grava");
    db.observer = {};

    // Nothing is typed again: the name survived both failures, and the save works over a restored
    // connection.
    user.click(form, "Grava");
    EXPECT_EQ(db.value("select idBanco from funBanco where nmBanco = 'Novo'"), form.ChaveID);
    user.page(form, "Detalhe");
    EXPECT_EQ(form.refreshed, QList{form.ChaveID});
}

TEST_F(BaseForms, AStoredRecordCannotBeSavedTwiceWhenItsReloadFails)
{
    auto& form = typingNew("Novo");
    // Hits the reload and not the insert, so the bank is already stored when the error appears. A
    // second press of Grava would store it twice, hence the button must be unusable.
    failStatementWith("select * from funBanco");
    user.expect({error("O cadastro foi gravado.\r\rPorém, não foi possível atualizar a tela depois da gravação:\r"
                       "falha provocada")});
    user.click(form, "Grava");
    EXPECT_EQ(count("funBanco where nmBanco = 'Novo'"), 1);
    EXPECT_FALSE(user.canUse(form, "Grava"));
}

TEST_F(BaseForms, AlterStartsFromWhatIsStoredNow)
{
    auto& form = Geral.CriaForm<TfrmProva>();
    const int listed = user.grid(form).count();
    const int key = form.QRY().integer("idBanco");
    // Changed after the form had loaded its list. The description "de: novo" further down shows
    // that Altera read the row again.
    otherWorkstation()->run("update funBanco set cdCodigo = 'novo' where idBanco = ?", key);
    user.click(form, "Altera");
    user.type(form, "Nome", "desistido");
    EXPECT_FALSE(user.canUse(form, "Lista"));
    user.click(form, "Cancela");
    EXPECT_NE(user.read(form, "Nome"), "desistido");
    EXPECT_EQ(user.grid(form, "dbg").count(), listed);

    user.click(form, "Altera");
    user.type(form, "Código", "77");
    user.click(form, "Grava");
    // The name typed before Cancela must not appear among the changes.
    EXPECT_EQ(form.change, "Alterações: Código de: novo para: 77. ");
    EXPECT_EQ(form.ChaveID, key);
}

TEST_F(BaseForms, SearchWantsATextAndFindsNoNumberInWords)
{
    auto& form = Geral.CriaForm<TfrmProva>();
    user.expect({info("Informe o que se desejar Pesquisar.")});
    user.search(form, "Nome", " ");
    // One is no number and the other is beyond a 32-bit integer, whose limit is 2147483647. Both
    // must find nothing instead of raising an error.
    for (const char* typed : {"abc", "99999999999"}) {
        user.search(form, "Chave", typed);
        EXPECT_TRUE(user.sees(form, "Qtd.: 0"));
    }
    user.expect({info("Nenhum registro selecionado.")});
    user.click(form, "Altera");
}

TEST_F(BaseForms, RightsHoldAgainstTheFormsOwnCode)
{
    deny(mayInclude);
    deny(mayUseDetail);
    auto& form = Geral.CriaForm<TfrmProva>();
    user.expect({info("Sem permissão para Incluir nesta janela!")});
    user.click(form, "Inclui");
    user.page(form, "Dados");
    user.page(form, "Detalhe");
    EXPECT_FALSE(user.canUse(form, "Guardado"));
}

TEST_F(BaseForms, LookupsNestAndHandTheirRowBack)
{
    user.expect({dialog<TfrmProva>([&](auto& outer) {
        user.expect({dialog<TfrmProva>([&](auto& inner) {
            EXPECT_EQ(inner.windowTitle(), "Localizar Provas");
            EXPECT_FALSE(user.canUse(inner, "Inclui"));
            user.pick(inner, "Nome", "bradesco");
        })});
        // Opened from inside the outer lookup's answer, so two lookups are open at once. The
        // argument true goes with the missing Inclui checked above; the outer lookup, opened
        // without it, can include.
        EXPECT_EQ(Geral.CriaFormSP<TfrmProva>(true).text("nmBanco"), "BRADESCO");
        user.click(outer, "Inclui");
        user.type(outer, "Nome", "Novo");
        user.click(outer, "Grava");
    })});
    // Saving a new bank in the lookup is enough to choose it. Coringa then holds the outer choice,
    // not the inner one made earlier.
    const Record chosen = Geral.CriaFormSP<TfrmProva>();
    EXPECT_EQ(chosen.text("nmBanco"), "Novo");
    EXPECT_EQ(Geral.Coringa, chosen.text("idBanco"));
}

TEST_F(BaseForms, MainWindowHoldsOneOfEachAndClosesLast)
{
    auto& form = Geral.CriaForm<TfrmProva>();
    EXPECT_EQ(&Geral.CriaForm<TfrmProva>(), &form);
    user.expect({info("Feche todas as janelas primeiro.")});
    EXPECT_FALSE(mainWindow->close());

    user.press(form, Qt::Key_Escape);
    // Closes through the frame around the form, which must count as closing the form itself, or
    // the main window would still refuse.
    Geral.CriaForm<TfrmProva>().parentWidget()->close();
    user.expect({no("Deseja realmente sair do programa?"), yes("Deseja realmente sair do programa?")});
    EXPECT_FALSE(mainWindow->close());
    EXPECT_TRUE(mainWindow->close());
}

TEST_F(BaseForms, StartupChecksRunOnceInOrderPastAFailure)
{
    QList<int> ran;
    // The numbers set the order across both areas: 10 runs first although it is listed last, 20
    // throws, and 30 still runs. The second activation adds nothing.
    openMainWindow(
        {{{}, {{30, [&] { ran << 30; }}, {20, [] { throw Error("falhou"); }}}}, {{}, {{10, [&] { ran << 10; }}}}});
    user.expect({error("falhou")});
    mainWindow->FormActivate();
    mainWindow->FormActivate();
    EXPECT_EQ(ran, QList({10, 30}));
}

/// A registry opens as wide as its list wants, and no wider than the main window has room for.
TEST_F(BaseForms, ARegistryOpensAsWideAsItsListWithinTheRoom)
{
    const auto shown = [&](TfrmSimples& form) {
        // Lets the layout finish, since sizes read earlier would not be final.
        User::settle();
        const QWidget* frame = form.parentWidget();
        EXPECT_TRUE(QRect({}, frame->parentWidget()->size()).contains(frame->geometry()))
            << frame->width() << "x" << frame->height();
        return frame->width();
    };
    auto& five = Geral.CriaForm<TfrmListaLarga<5>>();
    const Grid& list = user.grid(five);
    EXPECT_GT(shown(five), 800);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    int columns = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(list.columnWidth(i), 150) << i;
        columns += list.columnWidth(i);
    }
    EXPECT_LE(columns, list.viewport()->width());

    auto& twelve = Geral.CriaForm<TfrmListaLarga<12>>();
    // The 1800 wanted may exceed the room; shown has already checked that the frame stays within
    // it.
    EXPECT_GT(shown(twelve), 1100);
}
