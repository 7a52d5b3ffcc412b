/*
 * Mails the report of an order's post-service call, as a PDF, to those who answer for its
 * branches. LeConfiguracaoEmail comes first: it reads the company record, fills the mailbox from
 * it and gathers the recipients, all kept in the object. exigeCaixaPostal can then refuse an
 * unusable mailbox. EnviaEmailInsatisfacao queries the report, builds the message and sends it,
 * and its result tells the caller whether the mail went out.
 */
#include "post_service/calls/EmailInsatisfacao.h"

#include "core/relatorios.h"
#include "core/uGeral.h"
#include "platform/values/files.h"
#include "platform/widgets/messages.h"
#include "post_service/calls/regras.h"

namespace {

// The settings section that fills the gaps in the company record. The refusal in exigeCaixaPostal
// also names it, so that the user knows where to look.
constexpr char secao[] = "Email.PosVenda";

constexpr char corpo[] =
    "Prezados(as), <br />\n"
    "Segue em anexo documento em PDF para análise, referente ao relato realizado pelo(a) cliente de sua filial. <br />\n"
    "Solicito que o gestor entre em contato com o(a) cliente para compreender melhor o relato e, quando aplicável, "
    "<br />\n"
    "providenciar os ajustes necessários. Dessa forma, fortalecemos a eficácia na nossa prestação de serviço "
    "funerário  <br />\n"
    "e promovemos a satisfação plena dos nossos associados. <br />\n";

// The text is captured by value, because the message is shown after the caller's strings are gone.
// A box opened at once would keep the transaction waiting for the user.
void avisaDepois(const QString& texto, bool IconeDeErro)
{
    db.afterTransaction([=] { Geral.MSG_OK(texto, IconeDeErro); });
}

QDir pastaDosRelatorios()
{
    const QDir pasta(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Corporativo/Exequor");
    // Creates the missing parent folders too, and does no harm when the folder exists, so the copy
    // of the report has a place to go.
    pasta.mkpath(".");
    return pasta;
}

} // namespace

void EmailInsatisfacao::LeConfiguracaoEmail()
{
    // leEmpresa must run first, since leDestinatarios takes the mailbox of the branch, the
    // regional and the registering branch from the record that it loads. A failure in the first
    // therefore leaves the recipients unread.
    try {
        leEmpresa();
        leDestinatarios();
    } catch (const Error& falha) {
        showInformation("Erro na configuração de e-mail: " + messageOf(falha));
    }
}

/// The company is that of the destination branch. A setting stands in for each value that it leaves empty.
void EmailInsatisfacao::leEmpresa()
{
    // Besides the mail settings, this fetches idRegional and idFilialCadastro, which only
    // leDestinatarios uses. The joins are inner, so an order without a destination branch finds no
    // row.
    empresa = db.first(R"(
        select E.nmFantasia, E.dsPorta, E.dsHost, E.dsEmailPosVenda, E.dsSenhaPosVenda,
               F.idRegional, F.dsEmailPosServico, OS.idFilialCadastro
        from funOS OS
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        where OS.idOS = ?)",
                       idOS);
    // The value is trimmed before the test, so a dsHost of only spaces also falls back to the
    // "Servidor" setting.
    const auto valor = [this](const QString& coluna, const QString& chave) {
        const QString daEmpresa = empresa.text(coluna).trimmed();
        return daEmpresa.isEmpty() ? Geral.Ini.ReadString(secao, chave) : daEmpresa;
    };
    // With no port in the company or the settings, the mailbox keeps the port it was made with. A
    // text that is no number becomes 0 and is refused like a negative one, before host, address
    // and password are filled.
    if (const QString dsPorta = valor("dsPorta", "Porta"); !dsPorta.isEmpty()) {
        caixaPostal.port = parseInteger(dsPorta).value_or(0);
        require(caixaPostal.port > 0, QString("a porta \"%1\" é inválida.").arg(dsPorta));
    }
    caixaPostal.host = valor("dsHost", "Servidor");
    caixaPostal.address = valor("dsEmailPosVenda", "Endereco");
    caixaPostal.password = valor("dsSenhaPosVenda", "Senha");
}

/// The mailbox and the regional are the destination branch's; the managers are those of the registering branch.
void EmailInsatisfacao::leDestinatarios()
{
    addDestinatario(empresa.text("dsEmailPosServico"));
    // Only the first link of the branch counts, by lowest idGerenteServicoFilial, so one manager
    // and one supervisor are added even when several are linked.
    const Record gerentes = db.first(R"(
        select G.dsEmailGerente, G.dsEmailSupervisor
        from cerGerenteServicoFilial GF
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        where GF.idFilial = ?
        order by GF.idGerenteServicoFilial)",
                                     empresa["idFilialCadastro"]);
    addDestinatario(gerentes.text("dsEmailGerente"));
    addDestinatario(gerentes.text("dsEmailSupervisor"));
    // Rows without a regional receive every report. For regional 3 the query gives those and the
    // rows of 3; for a null regional the comparison is never true, and only the general rows
    // remain.
    for (const Record& outro : db.query(
             "select dsEmail from tbgEmailScript where idRegional is null or idRegional = ? order by idEmailScript",
             empresa["idRegional"]))
        addDestinatario(outro.text("dsEmail"));
}

void EmailInsatisfacao::addDestinatario(const QString& email)
{
    // Blank addresses are dropped here, so the callers can pass optional columns without a test.
    if (!email.trimmed().isEmpty())
        ListaDosEmailsDestinatarios << email.trimmed();
}

void EmailInsatisfacao::exigeCaixaPostal() const
{
    require(Geral.ValidaEmail(caixaPostal.address),
            "ATENÇÃO! E-mail inválido!\rE-mail inválido, verifique as configurações de e-mail!");
    require(
        !caixaPostal.host.isEmpty(),
        QString("Informe o servidor de e-mail da empresa, ou a configuração \"Servidor\" na seção [%1] do arquivo %2.")
            .arg(secao, Geral.Ini.FileName()));
}

/// Nothing when the query fails. A call without answers gives one row, with only the order's columns.
std::optional<Rows> EmailInsatisfacao::MontaRelatorio() const
{
    // The left joins keep the order's row when the call, its answers or the people are absent.
    // trim_scale turns a mark of 8.50 into "8.5" and 8.00 into "8", and a missing mark prints as
    // "-".
    const Sql query(R"(
        select O.idOS, O.cdOS, U.nmLogin, PO.dtIniciado, PO.dtFinalizado, S.nmStatus, TA.nmTipoAssunto,
               R.idPerguntaPosOS, PO.idPosOS, R.dsObservacao, R.idRespostaPosOS,
               case when R.flResposta then 'Sim' else 'Não' end as Resposta,
               coalesce(trim_scale(R.vlNota)::text, '-') as vlNota,
               C.nmPessoa as nmCliente, FA.nmPessoa as nmFalecido,
               FP.nmFilial as nmPrestadora, FR.nmFilial as nmRecebedora,
               fnTextoPerguntaPosOS(P.dsPergunta, U.nmUsuario, C.nmPessoa) as dsPergunta, Q.flNota
        from funOS O
        left join funPosOS PO on PO.idOS = O.idOS
        left join funRespostaPosOS R on R.idPosOS = PO.idPosOS
        left join funPerguntaPosOS P on P.idPerguntaPosOS = R.idPerguntaPosOS
        left join tbgQuestionario Q on Q.idPerguntaPosOS = R.idPerguntaPosOS
        left join vwUsuario U on U.idUsuario = PO.idUsuario
        left join funPosOSStatus S on S.idPosOSStatus = PO.idPosOSStatus
        left join funTipoAssunto TA on TA.idTipoAssunto = PO.idTipoAssunto
        left join tbgPessoa C on C.idPessoa = O.idPessoaSolicitante
        left join tbgPessoa FA on FA.idPessoa = O.idPessoaFalecida
        left join tbgFilial FP on FP.idFilial = O.idFilialCadastro
        left join tbgFilial FR on FR.idFilial = O.idFilialDestino
        where O.idOS = ?
        order by Q.nnSequencia, R.idRespostaPosOS)",
                    idOS);
    try {
        const Rows relatorio = db.query(Geral.SalvaTextoSQL(query, "PosServicoOS_Relatorio.SQL"));
        if (relatorio.isEmpty())
            avisaDepois("Nenhum registro encontrado para essa OS.", false);
        return relatorio;
    } catch (const DatabaseError&) {
        avisaDepois("Erro ao montar consulta do relatório.", false);
        // This is an empty optional, not an empty set of rows: EnviaEmailInsatisfacao takes it as
        // a failure and returns false without sending.
        return {};
    }
}

/// A copy of the attachment stays on the workstation.
Mail EmailInsatisfacao::mensagem(const Rows& relatorio, const QString& Cliente) const
{
    const MailAttachment anexo{
        nomeDoRelatorio(idOS, Cliente),
        CriaRelatorio("Rel_Insatisfacao_AtendimentoPosServico.fr3").data("PosServico", relatorio).pdf()};
    // The copy is written before the mail is sent, so it remains even when the sending fails.
    writeFile(pastaDosRelatorios().filePath(anexo.fileName), anexo.content);
    const QString assunto = "Script do Atendimento Pós Serviço - " + empresa.text("nmFantasia").trimmed() +
                            " | OS : " + relatorio.first().text("cdOS");
    return {assunto, ListaDosEmailsDestinatarios, assunto, Html(corpo), {anexo}};
}

bool EmailInsatisfacao::EnviaEmailInsatisfacao(const QString& Cliente, const QString& tipoReclamacao) const
{
    // The variable keeps the result alive through the query, the report and the sending; unnamed,
    // it would be destroyed on this line.
    const auto loading = Geral.MSG_Carregando("Enviando e-mail...");
    const std::optional<Rows> relatorio = MontaRelatorio();
    if (!relatorio)
        return false;
    // Only the two mail errors turn into a message and false. Anything else thrown while the
    // report is built or its copy written goes on to the caller.
    try {
        sendMail(caixaPostal, mensagem(*relatorio, Cliente));
    } catch (const MailConnectionError& falha) {
        avisaDepois("Erro na conexão ou autenticação: " + messageOf(falha), true);
        return false;
    } catch (const MailSendError& falha) {
        avisaDepois("Erro ao Enviar Email " + tipoReclamacao + ": " + falhaDeComunicacao + '\r' + messageOf(falha),
                    true);
        return false;
    }
    avisaDepois("Email " + tipoReclamacao + " Enviado com Sucesso!", false);
    return true;
}
