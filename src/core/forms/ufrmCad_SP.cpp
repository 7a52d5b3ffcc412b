#include "core/forms/ufrmCad_SP.h"

namespace {

/// One action's writes, whole or not at all, with the form's own words for a procedure that refuses.
void write(const Handler& writes, const QString& whenRefused)
{
    try {
        Transaction transaction(db);
        writes();
        transaction.commit();
    } catch (const ProcedureRefused&) {
        throw Refusal(whenRefused);
    }
}

} // namespace

Pesquisa contem(const QString& caption, const char* column)
{
    return {caption, [column](const QString& typed) { return Sql("? ilike ?", Sql(column), containing(typed)); }};
}

Pesquisa comecaCom(const QString& caption, const char* column)
{
    return {caption, [column](const QString& typed) { return Sql("? ilike ?", Sql(column), startingWith(typed)); }};
}

Pesquisa porNumero(const QString& caption, const char* column)
{
    return {caption, [column](const QString& typed) { return Sql("? = ?", Sql(column), parseInteger(typed)); }};
}

Pesquisa porDia(const QString& caption, const char* column, const QString& whenInvalid)
{
    const auto condition = [column, whenInvalid](const QString& typed) {
        const QDate day = parseDate(typed);
        require(day.isValid(), whenInvalid);
        return withinDays(column, day, day);
    };
    return {caption, condition, "99/99/9999"};
}

TfrmCad_SP::TfrmCad_SP(const QString& caption, QString key) : TfrmCad(caption), keyColumn(std::move(key))
{
    for (const Item& item : {Item(cmbLocalizaPor), Item(EdtTextoLocaliza), Item(BtnLocaliza)})
        item.addTo(searchBar);
    pnlBaixo = panel(okCancel([this] { btnOKClick(); }));
    pnlBaixo->findChild<QPushButton*>("btnOK")->setDefault(false);
    Column{searchBar, dbg, Row{lblQtdResultado, stretch(), pnlBaixo}}.fill(tbsLista, 6);
    PGC->addTab(tbsLista, "&Lista");
    PGC->addTab(tbsDados, "&Dados");
    setContents(Column{ToolBar1, PGC});
    preferredSize = {640, 0};

    dbg->keyedBy(keyColumn)->onActivated([this] { Secundaria ? btnOKClick() : mostraDados(); });
    on(cmbLocalizaPor, &QComboBox::currentIndexChanged, [this] { aplicaPesquisa(); });
    onKey(EdtTextoLocaliza, Qt::Key_Return, [this] { btnLocalizaClick(); });
    onKey(EdtTextoLocaliza, Qt::Key_Down, [this] { dbg->setFocus(); });
    on(PGC, &QTabWidget::currentChanged, [this] {
        if (PGC->currentWidget() == tbsDados)
            tbsDadosShow();
        else if (isVisible())
            EdtTextoLocaliza->setFocus();
    });
}

void TfrmCad_SP::setTable(const QString& table, const QString& suffix)
{
    tabela = table;
    SPI = "SPI" + table + suffix;
    SPU = "SPU" + table + suffix;
    SPD = "SPD" + table;
}

void TfrmCad_SP::addSearch(Pesquisa pesquisa)
{
    pesquisas.push_back(std::move(pesquisa));
    cmbLocalizaPor->addItem(pesquisas.back().caption, cmbLocalizaPor->count());
}

void TfrmCad_SP::aplicaPesquisa()
{
    const Pesquisa& pesquisa = pesquisas.at(cmbLocalizaPor->currentIndex());
    delete EdtTextoLocaliza->validator();
    EdtTextoLocaliza->setInputMask(pesquisa.mask.isEmpty() ? "" : pesquisa.mask + ";_");
    EdtTextoLocaliza->clear();
    if (pesquisa.digitsOnly)
        EdtTextoLocaliza->digitsOnly();
}

void TfrmCad_SP::setFields(const Item& fields)
{
    masterPanels = {panel(fields, 8)};
    Item(scrolling(masterPanels.front())).fill(tbsDados, 0);
}

Sql TfrmCad_SP::lista(Sql select, bool PreencherCampos, const char* key, const char* order, int limit) const
{
    const bool searching = Op == TOperacao::l && !PreencherCampos;
    if (PreencherCampos)
        select.add("and ? = ?", Sql(key), ChaveID);
    else if (searching)
        select.add("and (?)", pesquisas.at(cmbLocalizaPor->currentIndex()).condition(searchText()));
    select.add("order by ?, ?", Sql(order), Sql(key));
    return select.addIf(!searching && limit > 0, "limit ?", limit);
}

void TfrmCad_SP::abreLista(bool PreencherCampos)
{
    mostraLista(db.query(MontaQry(PreencherCampos)));
    if (!PreencherCampos || !dbg->selectKey(ChaveID))
        dbg->selectFirst();
}

void TfrmCad_SP::mostraLista(const Rows& rows)
{
    dbg->setRows(rows);
    lblQtdResultado->setText(QString("Qtd.: %1").arg(dbg->count()));
}

void TfrmCad_SP::FormShow()
{
    RetornaDados();
    Operacao(TOperacao::b);
    abreLista(LocalizaID && ChaveID > 0);
    lblQtdResultado->clear();
    pnlBaixo->setVisible(Secundaria);
    if (Secundaria && Consulta) {
        setWindowTitle(windowTitle().replace("Cadastro de ", "Localizar ", Qt::CaseInsensitive));
        ToolBar1->hide();
        PGC->tabBar()->hide();
        PGC->setTabEnabled(1, false);
    }
    EdtTextoLocaliza->setFocus();
    if (Inclui)
        guarded([this] { tbtIncluiClick(); });
}

Record TfrmCad_SP::Escolhe()
{
    Secundaria = true;
    return ShowModal() ? QRY() : Record();
}

void TfrmCad_SP::Localiza(int key)
{
    require(!editando(), QString("Grave ou cancele o que está sendo editado em \"%1\".").arg(windowTitle()));
    ChaveID = key;
    abreLista(true);
    PGC->setCurrentWidget(tbsLista);
}

void TfrmCad_SP::Recarrega()
{
    abreLista(true);
    mostraRegistro();
}

void TfrmCad_SP::Operacao(TOperacao op)
{
    TfrmCad::Operacao(op);
    if (op != TOperacao::u)
        versoes.esquece();
    if (!editando())
        gravacaoEmDuvida.forget();
    for (QWidget* fields : masterPanels)
        fields->setEnabled(editando());
    if (editando())
        mostraDados();
    // Moving in the list would change the record under what is being typed.
    PGC->setTabEnabled(0, !editando());
}

void TfrmCad_SP::mostraDados()
{
    {
        const QSignalBlocker quiet(PGC);
        PGC->setCurrentWidget(tbsDados);
    }
    tbsDadosShow();
}

void TfrmCad_SP::tbsDadosShow()
{
    mostraRegistro();
    if (editando())
        Foco();
}

void TfrmCad_SP::mostraRegistro()
{
    if (Op == TOperacao::i || !QRY()) {
        ChaveID = 0;
        Limpa();
    } else {
        ChaveID = QRY().integer(keyColumn);
        SetFields();
    }
    registroMostrado();
}

void TfrmCad_SP::Limpa()
{
    for (const QWidget* fields : masterPanels)
        clearFields(fields);
}

void TfrmCad_SP::SetFields()
{
    for (const QWidget* fields : masterPanels)
        loadFields(fields, QRY());
}

void TfrmCad_SP::Foco()
{
    for (const QWidget* fields : masterPanels)
        for (Field* field : fieldsOf(fields))
            if (QWidget* edit = field->widget();
                edit->isVisibleTo(this) && edit->isEnabled() && edit->focusPolicy() & Qt::TabFocus)
                return focusOn(edit);
}

Params TfrmCad_SP::parametros() const
{
    Params parameters;
    for (const QWidget* fields : masterPanels)
        parameters.set(parametersOf(fields));
    return parameters;
}

void TfrmCad_SP::SetInsert()
{
    SetKey(db.call(SPI, parametros()));
}

void TfrmCad_SP::SetKey(const Record& outputs)
{
    ChaveID = outputs.integer('@' + keyColumn);
}

void TfrmCad_SP::SetUpdate()
{
    db.call(SPU, parametros().set('@' + keyColumn, ChaveID));
}

Sql TfrmCad_SP::linhaDoRegistro() const
{
    return linhaGravada(tabela, keyColumn, ChaveID);
}

std::vector<Sql> TfrmCad_SP::linhasGravadas() const
{
    if (tabela.isEmpty())
        return {};
    return {linhaGravada(tabela, keyColumn, ChaveID)};
}

void TfrmCad_SP::SetDelete()
{
    // The rows that a save writes, locked as it locks them, so that a window that holds the record takes its deletion
    // for this workstation's.
    for (const Sql& linha : linhasGravadas())
        travaLinha(linha);
    db.call(SPD, {{'@' + keyColumn, ChaveID}});
}

Record TfrmCad_SP::exigeRegistro() const
{
    return dbg->requireCurrent("Nenhum registro selecionado.", Refusal::information);
}

/// The record is edited as it is now, and not as it was when the list was read.
void TfrmCad_SP::tbtAlteraClick()
{
    exigeDireitoDeAlterar();
    ChaveID = exigeRegistro().integer(keyColumn);
    listBeforeAlter = dbg->rows();
    // The versions go before the record: a change that comes between them then refuses the save, and is never lost.
    versoes.le(linhasGravadas(), linhasAlheias());
    auto esquece = qScopeGuard([this] { versoes.esquece(); });
    abreLista(true);
    require(QRY().integer(keyColumn) == ChaveID, "Este registro não existe mais.");
    const auto devolveLista = [this] {
        if (listBeforeAlter.size() > 1)
            mostraLista(listBeforeAlter);
        dbg->selectKey(ChaveID);
    };
    try {
        exigeAlteravel(QRY());
        Operacao(TOperacao::u);
        esquece.dismiss();
    } catch (...) {
        // A record that could not be loaded whole is not edited: its fields may still hold another one.
        const std::exception_ptr falha = std::current_exception();
        if (editando()) {
            try {
                Operacao(TOperacao::b);
            } catch (...) {
                // The failure above is the one to report.
            }
            PGC->setCurrentWidget(tbsLista);
        }
        devolveLista();
        std::rethrow_exception(falha);
    }
}

void TfrmCad_SP::tbtCancelaClick()
{
    if (Op == TOperacao::u && listBeforeAlter.size() > 1)
        mostraLista(listBeforeAlter);
    TfrmCad::tbtCancelaClick();
    tbsDadosShow();
}

void TfrmCad_SP::tbtGravaClick()
{
    ValidaCampos();
    // What a field cannot give, such as an amount beyond its column, is refused before anything is written.
    for (const QWidget* fields : masterPanels)
        parametersOf(fields);
    const bool including = Op == TOperacao::i;
    if (!gravacaoEmDuvidaConcluida()) {
        auto undoKey = qScopeGuard([this, before = ChaveID] { ChaveID = before; });
        // Only this save's own commit leaves it in doubt: another window's doubt, met as this write begins, refuses
        // the write before anything of it is sent, and the record is saved again as it was typed.
        gravacaoEmDuvida.write(
            [&] {
                if (including)
                    write([this] { SetInsert(); }, "Tentativa de Inserir falhou!");
                else
                    write(
                        [this] {
                            versoes.exige();
                            SetUpdate();
                        },
                        "Tentativa de Alterar falhou!");
            },
            [this] { return ChaveID; });
        undoKey.dismiss();
    }

    // The record is stored. Whatever fails from here on must neither say otherwise nor let it be saved twice.
    const auto afterSave = [](const Handler& step) {
        guardedAfterCommit(step, "O cadastro foi gravado.", "atualizar a tela depois da gravação");
    };
    afterSave([&] { Gravado(including); });
    afterSave([&] {
        TfrmCad::tbtGravaClick();
        dbg->setRows({});
        abreLista(true);
        mostraDados();
        DepoisDeGravar(including);
        if (Secundaria && QRY())
            btnOKClick();
    });
}

/// A save whose commit was left in doubt is not written again on a guess: the server is asked first whether it stored
/// it, and then it is told as stored, with the key that it got.
bool TfrmCad_SP::gravacaoEmDuvidaConcluida()
{
    const std::optional<int> chave = gravacaoEmDuvida.stored(db);
    if (chave) {
        ChaveID = *chave;
        showInformation("A gravação anterior foi concluída antes de a conexão cair: o cadastro já estava gravado, e "
                        "não foi gravado de novo.");
    }
    return chave.has_value();
}

void TfrmCad_SP::tbtExcluiClick()
{
    exigeDireitoDeExcluir();
    exigeRegistro();
    mostraDados();
    const auto backToList = qScopeGuard([this] { PGC->setCurrentWidget(tbsLista); });
    confirm("Deseja realmente excluir este cadastro?");
    write([this] { SetDelete(); }, "Tentativa de Excluir falhou!");
    guardedAfterCommit([this] { abreLista(true); }, "O cadastro foi excluído.", "atualizar a lista");
}

void TfrmCad_SP::btnLocalizaClick()
{
    focusOn(EdtTextoLocaliza);
    require(!searchText().trimmed().isEmpty(), "Informe o que se desejar Pesquisar.", Refusal::information);
    const QScopedValueRollback locating(Op, TOperacao::l);
    abreLista(false);
}

void TfrmCad_SP::btnOKClick()
{
    ChaveID = exigeRegistro().integer(keyColumn);
    Geral.Coringa = QString::number(ChaveID);
    accept();
}
