/*
 * Registers ceremonials against an order or a sale. The type in rgTipo decides which form
 * escolheOrigem opens and what the key in EdtNumero means; chaveSe gives the queries that key for
 * the chosen type and Null for the other. MontaOS or MontaVenda takes branch, number and date from
 * the origin, then MontaComponente lists its components. Type must be set before number and number
 * before components, because rgTipoClick empties both. After an insert the clerk may go on with
 * the same origin.
 */
#include "ceremonial/ufrmCadCerimonial.h"

#include "ceremonial/PaginaCerimonialistas.h"
#include "sales/ufrmCadVenda.h"
#include "service_orders/ufrmCadOS.h"

namespace {

constexpr int direitoDeVerTodos = 113052130;

/// Without the right, a user sees what they registered and what belongs to the service regionals that they lead.
Sql visiveis()
{
    if (Geral.Permitido(direitoDeVerTodos))
        return Sql("true");
    // The outer parentheses hold the or together as one condition. The user's id is bound twice:
    // as the registrar, and as a value sought among the three roles of a service regional.
    return Sql(R"((C.idUsuarioCadastro = ?
                   or C.idFilial in (select idFilial
                                     from cerGerenteServico join cerGerenteServicoFilial using (idGerenteServico)
                                     where ? in (idUsuario, idSupervisor, idCoordenador))))",
               Geral.idUsuario, Geral.idUsuario);
}

Sql doTitular(const QString& typed)
{
    return Sql("PS.nmPessoa ilike ? or PV.nmPessoa ilike ?", containing(typed), containing(typed));
}

/// The components of an order or a sale and the parts of its packages, as often as they occur.
Sql componentesDe(const Value& idOS, const Value& idVenda)
{
    // A null id equals nothing in SQL, so the two selects for the type not chosen return no rows.
    // For order 57 the ids are 57 and Null, and only the order's components and their parts come
    // out.
    return Sql(R"(
        select idComponente from funComponenteOs where idOS = ?
        union all
        select idSubComponente from funSubComponenteOs join funComponenteOs using (idComponenteOS) where idOS = ?
        union all
        select idComponente from funComponenteVenda where idVenda = ?
        union all
        select idSubComponente from funSubComponenteVenda join funComponenteVenda using (idComponenteVenda)
        where idVenda = ?)",
               idOS, idOS, idVenda, idVenda);
}

} // namespace

TfrmCadCerimonial::TfrmCadCerimonial() : TfrmCad_SPMestreDetalhe("Cadastro de Cerimonial", "idCerimonial")
{
    setTable("cerCerimonial");
    SPU = "SPUcerCerimonial2";
    addSearch(contem("Filial", "F.nmFilial"));
    addSearch(contem("Nº da OS", "OS.cdOS::text"));
    addSearch(contem("Nº na Venda ", "V.cdVenda::text"));
    addSearch({"Titular", doTitular});
    dbg->setColumns({{"Solicitante", "Solicitante", 200},
                     {"dtCerimonial", "Data Cerimonial", 100, Format::date},
                     {"nmFilial", "Filial", 230},
                     {"Total", "Total", 60, Format::money}});
    addPage("Dados", Column{Row{rgTipo, sized(14, EdtNumero), edtDt, lblNmFilialVenda}, cmbComponente, custos});
    addDetailPage("Cerimonialistas", new PaginaCerimonialistas(*this));
}

Sql TfrmCadCerimonial::MontaQry(bool PreencherCampos) const
{
    // A ceremonial has an order or a sale, hence the left joins: inner ones would drop the rows of
    // the other kind. The coalesce takes the order's requester or else the person of the sale.
    const Sql select(R"(
        select C.*, OS.cdOS, V.cdVenda, coalesce(PS.nmPessoa, PV.nmPessoa) as Solicitante, F.nmFilial,
               C.vlGrafica + C.vlRosalve + C.vlAdornos + C.vlDeslocamentoPadre + C.vlOutrosCustos as Total
        from cerCerimonial C
        join tbgFilial F on F.idFilial = C.idFilial
        left join funOS OS on OS.idOS = C.idOS
        left join tbgPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
        left join funVenda V on V.idVenda = C.idVenda
        left join tbgPessoa PV on PV.idPessoa = V.idPessoa
        where ?)",
                     visiveis());
    return lista(select, PreencherCampos, "C.idCerimonial", "C.dtCadastro desc", 0).add("limit 20");
}

void TfrmCadCerimonial::Limpa()
{
    TfrmCad_SPMestreDetalhe::Limpa();
    rgTipoClick();
    travaOrigem(false);
    // Otherwise a later cancel would go back to a record of an earlier round.
    idIncluido = 0;
}

void TfrmCadCerimonial::SetFields()
{
    const Record row = QRY();
    const bool deVenda = row.isNull("idOS");
    // The order of steps matters: rgTipoClick resets EdtNumero, so the type goes first;
    // MontaComponente reads the number through chaveSe; and the combo needs its items before the
    // base shows the stored component.
    rgTipo->setIndex(deVenda ? Venda : OS);
    rgTipoClick();
    EdtNumero->set(row.integer(deVenda ? "idVenda" : "idOS"), row.text(deVenda ? "cdVenda" : "cdOS"));
    MontaComponente();
    TfrmCad_SPMestreDetalhe::SetFields();
    travaOrigem(true);
    // Must follow travaOrigem, which enables the date again.
    edtDt->setEnabled(false);
}

void TfrmCadCerimonial::travaOrigem(bool travada)
{
    rgTipo->setEnabled(!travada);
    EdtNumero->setEnabled(!travada);
    // Date and component are opened whatever the argument, which undoes the locks set by SetFields
    // and cmbComponenteChosen.
    edtDt->setEnabled(true);
    cmbComponente->setEnabled(true);
}

void TfrmCadCerimonial::rgTipoClick()
{
    const bool deVenda = rgTipo->index() == Venda;
    EdtNumero->setCaption(deVenda ? "Número da Venda" : "Número da OS");
    // A key picked for one type would point at an unrelated row of the other, so it goes, and the
    // components with it.
    EdtNumero->reset();
    lblNmFilialVenda->reset();
    lblNmFilialVenda->setVisible(deVenda);
    cmbComponente->fill({});
}

void TfrmCadCerimonial::escolheOrigem()
{
    const auto escolhe = [this](TfrmCad_SP& form) {
        form.ChaveID = EdtNumero->key();
        form.LocalizaID = true;
        return form.Escolhe();
    };
    if (rgTipo->index() == OS) {
        TfrmCadOS ordens;
        ordens.ToolBar1->hide();
        if (escolhe(ordens))
            MontaOS(ordens.ChaveID);
    } else {
        TfrmCadVenda vendas;
        vendas.Consulta = Consulta;
        if (escolhe(vendas))
            MontaVenda(vendas.ChaveID);
    }
}

void TfrmCadCerimonial::MontaOS(int idOS)
{
    const Record os = db.first("select cdOS, dtOS, idFilialDestino from funOS where idOS = ?", idOS);
    // An order's ceremonial belongs to the destination branch, a sale's to the branch that sold.
    // The id is kept aside for SetInsert, as no field holds it.
    idFilial = os.integer("idFilialDestino");
    EdtNumero->set(idOS, os.text("cdOS"));
    edtDt->setDate(os.date("dtOS"));
    MontaComponente();
}

void TfrmCadCerimonial::MontaVenda(int idVenda)
{
    const Record venda = db.first(R"(
        select cdVenda, dtVenda, idFilial, nmFilial
        from funVenda join tbgFilial on idFilial = idFilialVende
        where idVenda = ?)",
                                  idVenda);
    idFilial = venda.integer("idFilial");
    EdtNumero->set(idVenda, venda.text("cdVenda"));
    edtDt->setDate(venda.date("dtVenda"));
    lblNmFilialVenda->setValue(venda["nmFilial"]);
    MontaComponente();
}

/// A component is ceremonial when it pays a commission. A saved row shows its own even if it no longer does.
void TfrmCadCerimonial::MontaComponente()
{
    Sql query("select idComponente, nmComponente from (?) L join vwComponente using (idComponente)",
              componentesDe(chaveSe(OS), chaveSe(Venda)));
    // Added before the order by, because the pieces of the query follow one another as they are
    // added.
    query.addIf(editando(), "where idComponente in (select idComponente from cerComissaoComponente)");
    cmbComponente->fill(db.query(query.add("order by nmComponente")), "--ESCOLHA UM COMPONENTE");
}

/// The ceremonialists' commissions are those of the component.
void TfrmCadCerimonial::exigeSemCerimonialistas() const
{
    // The chosen component is compared with the stored one, so this must run before an update
    // writes. A record without ceremonialists passes with any component.
    require(!db.exists(R"(select from cerCerimonial join cerCerimonialistaCerimonial using (idCerimonial)
                          where idCerimonial = ? and idComponente <> ?)",
                       ChaveID, cmbComponente->key()),
            "Remova todos os cerimonialistas antes de alterar o Componente!");
}

void TfrmCadCerimonial::cmbComponenteChosen()
{
    try {
        exigeSemCerimonialistas();
    } catch (const Refusal&) {
        // The stored component comes back and the combo is locked until travaOrigem opens it; the
        // refusal still goes on to the caller.
        cmbComponente->load(QRY());
        cmbComponente->setEnabled(false);
        throw;
    }
}

void TfrmCadCerimonial::ValidaCampos()
{
    // The Null from chaveSe keeps the other type out of the comparison, and the last condition
    // stops a record from clashing with itself.
    require(!db.exists(
                "select from cerCerimonial where (idOS = ? or idVenda = ?) and idComponente = ? and idCerimonial <> ?",
                chaveSe(OS), chaveSe(Venda), cmbComponente->key(), ChaveID),
            "Já existe um cerimonial cadastrado para esse componente!");
    require(EdtNumero->key() > 0, "Selecione uma OS ou Venda!", EdtNumero);
    require(edtDt->date().isValid(), "Informe a Data do Cerimonial!", edtDt);
    require(cmbComponente->key() > 0, "Informe o Componente!", cmbComponente);
}

void TfrmCadCerimonial::SetInsert()
{
    // Origin, branch and date are added by hand: edtDt is marked unsaved, and the type and number
    // controls name no column.
    SetKey(db.call(SPI, parametros().set({{"@idOS", chaveSe(OS)},
                                          {"@idVenda", chaveSe(Venda)},
                                          {"@idFilial", idFilial},
                                          {"@dtCerimonial", edtDt->date()},
                                          {"@dtCadastro", Geral.DataServidor()},
                                          {"@idUsuarioCadastro", Geral.idUsuario}})));
}

void TfrmCadCerimonial::SetUpdate()
{
    // Within a transaction the lock makes another change of this row wait until the check and the
    // update are through.
    db.run("select from cerCerimonial where idCerimonial = ? for update", ChaveID);
    exigeSemCerimonialistas();
    TfrmCad_SPMestreDetalhe::SetUpdate();
}

void TfrmCadCerimonial::tbtGravaClick()
{
    if (Op == TOperacao::i) {
        // Checked before the question, because incluiEContinua inserts without a check of its own.
        ValidaCampos();
        if (askYesNo(QString("Deseja efetuar outro cadastro para essa mesma %1 ?").arg(rgTipo->displayText())))
            return incluiEContinua();
    }
    TfrmCad_SPMestreDetalhe::tbtGravaClick();
}

void TfrmCadCerimonial::incluiEContinua()
{
    try {
        SetInsert();
    } catch (const ProcedureRefused&) {
        throw Refusal("Tentativa de Inserir falhou!");
    }
    // If the insert gave key 812, idIncluido becomes 812 and ChaveID 0, so the next save is a new
    // record for the same, now locked, origin.
    idIncluido = std::exchange(ChaveID, 0);
    travaOrigem(true);
    clearFields(custos);
    focusOn(cmbComponente);
}

void TfrmCadCerimonial::tbtCancelaClick()
{
    if (Op == TOperacao::i && idIncluido > 0) {
        // The last record saved in this round becomes the current one and the list is opened again
        // before the base cancels.
        ChaveID = idIncluido;
        abreLista(true);
    }
    TfrmCad_SPMestreDetalhe::tbtCancelaClick();
}
