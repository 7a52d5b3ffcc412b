/*
 * Books a ceremony on a component or sub-component of an order or a sale, or alters one already
 * booked. The constructor reads the altered row again and fills the two combos; escolhido() then
 * turns the chosen combo row into a key and its kind, which reservado() and parametros() map to
 * one of four columns. btnOKClick checks the fields, opens a transaction, locks the owner, and
 * decides under that lock whether the write may go ahead: reservado() for a new ceremony, versao
 * for an altered one. A dono.idVenda above 0 means a sale throughout.
 */
#include "service_orders/ceremonial/ufrmEditaCerimonial.h"

#include "service_orders/ordem.h"

namespace {

/// The ceremonial components of an order or a sale, each once, with its key and its kind: a component (1) or a
/// sub-component (0). Their keys come from two tables, so `item` tells them apart in the list.
constexpr char componentesDaOS[] = R"(
    select row_number() over (order by nmComponente, flComponente desc, idComponente)::integer as item, nmComponente, idComponente, flComponente
    from (select CO.idComponenteOS as idComponente, C.nmComponente, 1 as flComponente
          from funComponenteOS CO
          join vwComponente C on C.idComponente = CO.idComponente
          where C.flCerimonial and CO.idOS = ?
            and not (? and exists (select from funCerimonial CE where CE.idComponenteOS = CO.idComponenteOS))
          union all
          select SB.idSubComponenteOs, C.nmComponente, 0
          from funComponenteOS CO
          join funSubComponenteOs SB on SB.idComponenteOS = CO.idComponenteOS
          join vwComponente C on C.idComponente = SB.idSubComponente
          where C.flCerimonial and CO.idOS = ?
            and not (? and exists (select from funCerimonial CE where CE.idSubComponenteOs = SB.idSubComponenteOs))
         ) L
    order by 1)";

// Takes the same four parameters and gives the same columns as componentesDaOS, so MontaComponente
// can swap one for the other; a change to the shape of either has to be made in both. When the
// second and fourth parameters are true, booked lines are left out; when they are false, the "not"
// holds for all lines. A component and a sub-component that share a name and the key 12 still get
// two items, the component first.
constexpr char componentesDaVenda[] = R"(
    select row_number() over (order by nmComponente, flComponente desc, idComponente)::integer as item, nmComponente, idComponente, flComponente
    from (select CV.idComponenteVenda as idComponente, C.nmComponente, 1 as flComponente
          from funComponenteVenda CV
          join vwComponente C on C.idComponente = CV.idComponente
          where C.flCerimonial and CV.idVenda = ?
            and not (? and exists (select from funCerimonial CE where CE.idComponenteVenda = CV.idComponenteVenda))
          union all
          select SB.idSubComponenteVenda, C.nmComponente, 0
          from funComponenteVenda CV
          join funSubComponenteVenda SB on SB.idComponenteVenda = CV.idComponenteVenda
          join vwComponente C on C.idComponente = SB.idSubComponente
          where C.flCerimonial and CV.idVenda = ?
            and not (? and exists (select from funCerimonial CE
                                   where CE.idSubComponenteVenda = SB.idSubComponenteVenda))
         ) L
    order by 1)";

// Gives an empty record for a new ceremony, which is what makes Incluindo() true. For an
// alteration the key comes from the listed row and the rest from the database, with versao passed
// along for btnOKClick to check before it writes.
Record lido(VersoesLidas& versao, const Record& listado)
{
    if (!listado)
        return {};
    const Record cerimonial = leLinhaMostrada(versao, "funCerimonial", "idCerimonial", listado["idCerimonial"]);
    require(bool(cerimonial), "Este cerimonial não existe mais.");
    return cerimonial;
}

} // namespace

// lido() uses versao while it initialises the member cerimonial, so versao has to stay declared
// before it in the class: members are built in the order of their declaration.
TfrmEditaCerimonial::TfrmEditaCerimonial(DonoDoCerimonial dono, const Record& cerimonial)
    : TfrmSimples("Editar Cerimonial"), dono(dono), cerimonial(lido(versao, cerimonial))
{
    setContents(Column{
        Row{edtDtCerimonial, edtHrCerimonia, share(1, cmbReligiao)},
        cmbComponente,
        edtDsLocalCerimonial,
        Row{share(1, edtNmCelebrante), share(1, edtNmSolicitante), edtDsTelefone},
        Row{share(1, edtNmCerimonialista), share(1, edtNmReceptivo)},
        mmoDsCerimonial,
        okCancel([this] { btnOKClick(); }),
    });
    preferredSize = {620, 0};
    MontaReligiao();
    MontaComponente();
    if (cerimonial) {
        const QDateTime quando = cerimonial.dateTime("dtCerimonial");
        edtDtCerimonial->setDate(quando.date());
        edtHrCerimonia->setTime(quando.time());
        // The list holds plain QWidget pointers because the edits are of different classes, and
        // the cast finds the Field side of each. A widget that is not a Field would give a null
        // pointer here, so none may join the list.
        for (auto [edit, column] :
             std::initializer_list<std::pair<QWidget*, const char*>>{{edtDsLocalCerimonial, "dsLocalCerimonial"},
                                                                     {edtNmCelebrante, "nmCelebrante"},
                                                                     {edtNmSolicitante, "nmSolicitante"},
                                                                     {edtNmCerimonialista, "nmCerimonialista"},
                                                                     {edtNmReceptivo, "nmReceptivo"},
                                                                     {edtDsTelefone, "dsTelefone"},
                                                                     {mmoDsCerimonial, "dsCerimonial"}})
            dynamic_cast<Field*>(edit)->setValue(cerimonial.text(column).trimmed());
    }
}

void TfrmEditaCerimonial::MontaComponente()
{
    const bool venda = dono.idVenda > 0;
    const int chave = venda ? dono.idVenda : dono.idOS;
    cmbComponente->fill(db.query(venda ? componentesDaVenda : componentesDaOS, chave, Incluindo(), chave, Incluindo()),
                        "-- Selecione o componente");
    if (!cerimonial)
        return;
    // The booking's own component, of its own kind.
    const QString componente = venda ? "idComponenteVenda" : "idComponenteOS";
    const QString subComponente = venda ? "idSubComponenteVenda" : "idSubComponenteOs";
    // The kind is read off the stored keys: with idComponenteOS 40 the choice is component 40, and
    // without such a key the sub-component's one counts.
    const bool flComponente = cerimonial.integer(componente) > 0;
    const int idComponente = cerimonial.integer(flComponente ? componente : subComponente);
    // Position 0 is the prompt. The combo's own key is the row number `item`, which the ceremony
    // does not store, so the rows are tried in turn until key and kind both match.
    for (int index = 1; index < cmbComponente->count(); ++index) {
        cmbComponente->setCurrentIndex(index);
        if (escolhido().idComponente == idComponente && escolhido().flComponente == flComponente)
            return;
    }
    // No row matched, for example because the component no longer counts as ceremonial. Going back
    // to the prompt drops the last row tried, and btnOKClick then insists on a choice.
    cmbComponente->setCurrentIndex(0);
}

void TfrmEditaCerimonial::MontaReligiao()
{
    cmbReligiao->fill(db.query("select idReligiao, nmReligiao from tbgReligiao order by nmReligiao, idReligiao"),
                      "-- Selecione a Religião --");
    if (cerimonial)
        cmbReligiao->selectKey(cerimonial.integer("idReligiao"));
}

TfrmEditaCerimonial::Escolha TfrmEditaCerimonial::escolhido() const
{
    // The prompt gives key 0 and kind false, so a caller that needs a real component checks
    // cmbComponente first, as btnOKClick does.
    if (cmbComponente->key() <= 0)
        return {};
    const Record item = cmbComponente->record();
    return {item.integer("idComponente"), item.integer("flComponente") == 1};
}

void TfrmEditaCerimonial::FormShow()
{
    edtDtCerimonial->setFocus();
}

void TfrmEditaCerimonial::btnOKClick()
{
    require(edtDtCerimonial->date().isValid(), "Digite uma data válida para o cerimonial", edtDtCerimonial);
    require(edtHrCerimonia->time().isValid(), "Digite uma hora válida para o cerimonial", edtHrCerimonia);
    require(cmbComponente->key() > 0, "Selecione o componente", cmbComponente);
    require(!edtDsLocalCerimonial->isBlank(), "Digite o local do cerimonial", edtDsLocalCerimonial);
    require(cmbReligiao->key() > 0, "Selecione a religião", cmbReligiao);
    Transaction transaction(db);
    travaDono();
    if (Incluindo()) {
        require(!reservado(),
                "O componente \"" + cmbComponente->currentText().trimmed() +
                    "\" já tem um cerimonial: foi cadastrado depois que esta janela foi aberta.\r\r"
                    "Nada foi gravado. Cancele e inclua o cerimonial de novo para ver os componentes que estão livres.",
                cmbComponente);
        db.call("SPIfunCerimonial2", parametros(), "Tentativa de Inserir falhou!");
    } else {
        // Called inside the transaction and before the update, so that a change stored elsewhere
        // since the row was read stops the write instead of being overwritten.
        versao.exige();
        db.call("SPUfunCerimonial2", parametros().set("@idCerimonial", cerimonial["idCerimonial"]),
                "Tentativa de Alterar falhou!");
    }
    transaction.commit();
    accept();
}

/// As other dialogs of an order or a sale do, so that two bookings of one line wait for each other.
void TfrmEditaCerimonial::travaDono() const
{
    if (dono.idVenda > 0)
        require(bool(travaLinha(linhaGravada("funVenda", "idVenda", dono.idVenda))), "Esta venda não existe mais.");
    else
        TravaOS(dono.idOS);
}

/// Read under the owner's lock, and the line's own, on which the ceremony hangs: the list of components was read when
/// the dialog opened.
bool TfrmEditaCerimonial::reservado() const
{
    // Column and table are picked by the same two tests, so they belong together: sub-component 9
    // of a sale gives idSubComponenteVenda in funSubComponenteVenda.
    const Escolha escolha = escolhido();
    const bool venda = dono.idVenda > 0;
    const char* coluna = escolha.flComponente ? (venda ? "idComponenteVenda" : "idComponenteOS")
                                              : (venda ? "idSubComponenteVenda" : "idSubComponenteOs");
    const char* linha = escolha.flComponente ? (venda ? "funComponenteVenda" : "funComponenteOS")
                                             : (venda ? "funSubComponenteVenda" : "funSubComponenteOs");
    require(bool(travaLinha(linhaGravada(linha, coluna, escolha.idComponente), "for no key update")),
            "O componente \"" + cmbComponente->currentText().trimmed() +
                "\" não existe mais.\r\rNada foi gravado. Cancele e inclua o cerimonial de novo.",
            cmbComponente);
    return db
        .value(Sql("select exists (select from funCerimonial where ? = ?)", Sql::name(coluna), escolha.idComponente))
        .flag();
}

/// Exactly one of the four component keys is set.
Params TfrmEditaCerimonial::parametros() const
{
    const Escolha escolha = escolhido();
    const bool venda = dono.idVenda > 0;
    // Gives the chosen key to the one parameter whose owner and kind match, and Null to the other
    // three. For component 40 of an order, venda is false and flComponente true, so chave(false,
    // true) gives 40 and @idComponenteOS is set. With the prompt still chosen it would pass 0 as a
    // sub-component, hence the earlier check of cmbComponente.
    const auto chave = [&](bool doDono, bool componente) {
        return doDono == venda && componente == escolha.flComponente ? Value(escolha.idComponente) : Null;
    };
    return {{"@idOS", TGeral::RetornaNulo(dono.idOS)},
            {"@idVenda", TGeral::RetornaNulo(dono.idVenda)},
            {"@idComponenteOS", chave(false, true)},
            {"@idSubComponenteOs", chave(false, false)},
            {"@idComponenteVenda", chave(true, true)},
            {"@idSubComponenteVenda", chave(true, false)},
            {"@dtCerimonial", QDateTime(edtDtCerimonial->date(), edtHrCerimonia->time())},
            {"@dsCerimonial", mmoDsCerimonial->text()},
            {"@dsLocalCerimonial", edtDsLocalCerimonial->text()},
            {"@idReligiao", cmbReligiao->key()},
            {"@nmCelebrante", edtNmCelebrante->text()},
            {"@nmCerimonialista", edtNmCerimonialista->text()},
            {"@nmReceptivo", edtNmReceptivo->text()},
            {"@nmSolicitante", edtNmSolicitante->text()},
            {"@dsTelefone", TGeral::RetornaNulo(edtDsTelefone->digits())}};
}
