/*
 * Lets a user open tickets and follow their own, without altering or deleting them. The base form
 * drives the work through the overrides here: MontaQry supplies the records, SetFields shows one,
 * tbtIncluiClick proposes the values of a new one, and ValidaCampos and SetInsert check and store
 * it. The subjects on offer depend on the destination, so MontaAssuntos has to run whenever the
 * destination may have changed. The detail pages read ChaveID each time they load.
 */
#include "claims/tickets/ufrmCadProtocolo.h"

#include "claims/tickets/PaginaAnexosProtocolo.h"
#include "claims/tickets/protocolos.h"

namespace {

// The key of the destination that MontaDestinos leaves out of the choices.
constexpr int destinoDeUsoInterno = 3;

} // namespace

TfrmCadProtocolo::TfrmCadProtocolo() : TfrmCad_SPMestreDetalhe("Cadastro de Protocolo", "idProtocolo")
{
    addSearch(porNumero("Número", "P.nnProtocolo"));
    addSearch(contem("Título", "P.dsTitulo"));
    addSearch(contem("Status", "S.nmStatusSolicitacao"));
    addSearch(porDia("Data", "P.dtProtocolo"));
    dbg->setColumns({{"nnProtocolo", "Número", 50},
                     {"dtProtocolo", "Data", 120, Format::dateTime},
                     {"dsTitulo", "Título", 300},
                     {"nmStatusSolicitacao", "Status Solic.", 100}});

    addPage("Protocolo", Column{
                             Row{edtNumero, edtData, edtHora, share(1, edtTitulo)},
                             Row{share(1, edtSolicitante), share(1, edtFilial), edtStatus},
                             Row{share(1, edtEmail), share(1, edtTelefone)},
                             Row{share(1, cmbDestino), share(1, cmbAssunto)},
                             share(1, mmoTexto),
                         });
    // A subject belongs to one destination, so choosing another destination replaces the list of
    // subjects.
    cmbDestino->onChosen([this] { MontaAssuntos(); });

    addDetailPage("Anexos", new PaginaAnexosProtocolo([this] { return ChaveID; }));
    Grid* lsvHistorico = named("lsvHistorico", listaDeHistorico());
    addDetailPage("Histórico", Column{boldLabel("Histórico da solicitação"), lsvHistorico},
                  [this, lsvHistorico] { lsvHistorico->setRows(db.query(historicoDoProtocolo(ChaveID))); });
    Grid* lsvEquipamentos = named("lsvEquipamentos", grid({{"nnTombamentoVORUX", "Nº Tomb. VORUX", 110},
                                                           {"nmMarca", "Marca", 140},
                                                           {"dsModelo", "Modelo", 160},
                                                           {"dsEquipamento", "Descrição", 300}}));
    addDetailPage("Equipamentos", Column{boldLabel("Equipamentos da solicitação"), lsvEquipamentos},
                  [this, lsvEquipamentos] {
                      // A piece of equipment is tied to the ticket only through the history, and
                      // distinct lists it once even if several lines name it. The order goes by
                      // column position: 2 is the asset tag, with untagged equipment first, and 1
                      // is the key. Moving the selected columns would change the sorting.
                      lsvEquipamentos->setRows(db.query(R"(
                          select distinct E.idEquipamento, trim(E.nnTombamentoVORUX) as nnTombamentoVORUX,
                                 E.nmMarca, E.dsModelo, E.dsEquipamento
                          from proHistorico H
                          join proEquipamento E on E.idEquipamento = H.idEquipamento
                          where H.idProtocolo = ?
                          order by 2 nulls first, 1)",
                                                        ChaveID));
                  });
    preferredSize = {900, 560};
}

/// Each user sees only their own tickets.
Sql TfrmCadProtocolo::MontaQry(bool PreencherCampos) const
{
    // The restriction to the requester is part of the base query, with the user taken from the
    // session and not from a field of the form. The destination is reached through the subject, as
    // the query takes idDestino from A and not from the ticket.
    const Sql select(R"(
        select P.idProtocolo, P.nnProtocolo, P.dtProtocolo, PE.nmPessoa, PE.nmPessoa as nmSolicitante, P.dsTitulo,
               P.idFilial, F.nmFilial, S.nmStatusSolicitacao, SP.nmStatusProducao, P.dsEmail, P.dsTelefone,
               P.dsSolicitacao, P.idAssunto, A.idDestino, A.dsAssunto, D.nmDestino, P.idSolicitante,
               P.idStatusSolicitacao, P.idStatusProducao, P.dtPrevisao, P.dtConclusao, P.nmResponsavel,
               P.flRejeicaoLida
        from proProtocolo P
        join proStatusSolicitacao S on S.idStatusSolicitacao = P.idStatusSolicitacao
        join proStatusProducao SP on SP.idStatusProducao = P.idStatusProducao
        join proAssuntoDestino A on A.idAssunto = P.idAssunto
        join proDestino D on D.idDestino = A.idDestino
        join segUsuario U on U.idPessoa = P.idSolicitante
        join vwPessoa PE on PE.idPessoa = U.idPessoa
        join tbgFilial F on F.idFilial = P.idFilial
        where P.idSolicitante = ?)",
                     Geral.idUsuario);
    return lista(select, PreencherCampos || Consulta, "P.idProtocolo", "P.dtProtocolo desc", 30);
}

void TfrmCadProtocolo::FormShow()
{
    TfrmCad_SPMestreDetalhe::FormShow();
    // Opened for consultation with a record at hand, the form hides its toolbar and goes straight
    // to the ticket's data. The base FormShow has to come first, since this builds on the state it
    // leaves.
    if (Consulta && QRY()) {
        ToolBar1->hide();
        mostraDados();
    }
}

void TfrmCadProtocolo::RetornaDados()
{
    // The destinations come first because MontaAssuntos reads the key selected among them.
    MontaDestinos();
    MontaAssuntos();
}

void TfrmCadProtocolo::MontaDestinos()
{
    cmbDestino->fill(db.query("select idDestino, nmDestino from proDestino where idDestino <> ? order by nmDestino",
                              destinoDeUsoInterno),
                     "-- Selecione um destino --");
}

void TfrmCadProtocolo::MontaAssuntos()
{
    // Uses the destination selected at this moment, so code that sets one must do so before
    // calling this.
    cmbAssunto->fill(
        db.query("select idAssunto, dsAssunto from proAssuntoDestino where idDestino = ? order by dsAssunto",
                 cmbDestino->key()),
        "-- Selecione um Assunto --");
}

void TfrmCadProtocolo::SetFields()
{
    // The order matters: selecting the destination lets MontaAssuntos load the right subjects, so
    // the ticket's own subject is already in the list when the base class sets the fields.
    // Otherwise cmbAssunto could still hold the subjects of the ticket shown before.
    cmbDestino->selectKey(QRY().integer("idDestino"));
    MontaAssuntos();
    TfrmCad_SPMestreDetalhe::SetFields();
    const QDateTime dtProtocolo = QRY().dateTime("dtProtocolo");
    // The time has a field of its own but comes from the same dtProtocolo as the date; without a
    // valid date it is left empty.
    edtHora->setValue(dtProtocolo.isValid() ? dtProtocolo.toString("HH:mm:ss") : "");
    // Set after the base class has filled the fields, so that the formatted number is the one that
    // remains.
    edtTelefone->setValue(formatPhone(QRY().text("dsTelefone").trimmed()));
}

void TfrmCadProtocolo::tbtIncluiClick()
{
    // The base class starts the insertion first, and the proposed values are written over the
    // state it leaves.
    TfrmCad_SPMestreDetalhe::tbtIncluiClick();
    // The date and time come from the server's clock and only serve for display: SetInsert asks
    // for them again, so a ticket that takes ten minutes to type is stored with the later time.
    const QDateTime agora = Geral.DataServidor();
    // Person and branch are not joined to each other: each is picked by its key, giving a single
    // row with the user's contacts and the session's branch. The SMS number is preferred, and
    // cdTelefones is used only when it is null. The status name is just for show, since SetInsert
    // stores the key.
    const Record usuario = db.first(R"(
        select F.nmFilial, P.dsEmail, coalesce(P.cdFoneSMS, P.cdTelefones) as dsTelefone,
               (select nmStatusSolicitacao from proStatusSolicitacao where idStatusSolicitacao = ?) as nmStatus
        from tbgPessoa P, tbgFilial F
        where P.idPessoa = ? and F.idFilial = ?)",
                                    StatusSolicitacaoProtocolo::Aberto, Geral.idUsuario, Geral.idFilialUsuario);
    edtData->setValue(agora);
    edtHora->setValue(formatTime(agora.time()));
    edtFilial->setValue(usuario["nmFilial"]);
    edtSolicitante->setValue(Geral.Nome);
    edtStatus->setValue(usuario["nmStatus"]);
    edtEmail->setValue(usuario.text("dsEmail").trimmed());
    edtTelefone->setValue(formatPhone(usuario.text("dsTelefone").trimmed()));
    // Brings the subjects into line with whatever destination the new, still empty ticket has
    // selected.
    MontaAssuntos();
}

void TfrmCadProtocolo::tbtAlteraClick()
{
    // Raising here, without calling the base class, keeps it from entering its editing state.
    throw Refusal("Não é permitido alterar nesta tela, apenas incluir.", Refusal::information);
}

void TfrmCadProtocolo::tbtExcluiClick()
{
    // Refused before the base class can act, so no confirmation is asked and nothing is removed.
    throw Refusal("Não é permitido excluir nesta tela, apenas incluir.", Refusal::information);
}

void TfrmCadProtocolo::ValidaCampos()
{
    // The checks follow the order destination, subject, phone, title and text, and the first to
    // fail names its own control. A key of 0 or less counts as no choice. The e-mail is not
    // demanded here.
    require(cmbDestino->key() > 0, "Escolha o Destino!", cmbDestino);
    require(cmbAssunto->key() > 0, "Escolha o Assunto!", cmbAssunto);
    require(!edtTelefone->text().isEmpty(), "Informe o Telefone!", edtTelefone);
    require(!edtTitulo->text().isEmpty(), "Informe o Título!", edtTitulo);
    require(!mmoTexto->text().isEmpty(), "Informe a Descrição do Protocolo!", mmoTexto);
}

/// The database numbers the ticket. It starts open and waiting in the department's queue.
void TfrmCadProtocolo::SetInsert()
{
    // The values set here are added to those from parametros(). The requester and branch come from
    // the session, not from the names displayed, and both statuses are fixed whatever the form
    // shows. The key returned by the procedure becomes the form's key.
    SetKey(db.call("SPIproProtocolo2", parametros()
                                           .set("@nnProtocolo", Null)
                                           .set("@dtProtocolo", Geral.DataServidor())
                                           .set("@idSolicitante", Geral.idUsuario)
                                           .set("@idFilial", Geral.idFilialUsuario)
                                           .set("@idStatusSolicitacao", StatusSolicitacaoProtocolo::Aberto)
                                           .set("@idStatusProducao", StatusProducaoProtocolo::NaFila)
                                           .set("@flRejeicaoLida", false)));
}
