/*
 * Shows the papers that a claim on an insured contract demands, lets the user attach, view,
 * download and delete their files, and files the claim for analysis. One query feeds both grids,
 * split by flAssegurado, and a row whose idDocumentoSinistro is null is a paper still without a
 * file. refresh rebuilds the lists first, then the claim's state, then the buttons, because each
 * step reads what the one before it left in the page's fields. Actions that write check their
 * rules again on stored data after contexto.trava(), since the page may be out of date, and reload
 * the order afterwards. A save of the order runs VerificarSinistro, which may show a notice and
 * leaves a history entry so that it is not shown twice.
 */
#include "service_orders/documents/sinistro.h"

#include "core/documents/services.h"
#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "core/forms/ufrmCarregando.h"
#include "service_orders/documents/ufrmAssociarArquivo.h"
#include "service_orders/editor/EditorOS.h"
#include "service_orders/printing/consultas.h"

/// Tells the attendant, once per order, what the death of an insured holder asks of them.
class TfrmMensagemSinistro : public TfrmSimples {
public:
    // With Escape turned off and window hints that ask for a title but no close button, the way
    // out is the button that accepts. The caller relies on this: it writes the "read" entry as
    // soon as ShowModal returns, without looking at the result.
    TfrmMensagemSinistro() : TfrmSimples("Sinistro Seguro")
    {
        closesOnEscape = false;
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        MemoEdit* texto = memo("", {}, 0, 12);
        texto->setPlainText("Prezado(a) Atendente,\n\n"
                            "Identificamos que essa Ordem de Serviço trata sobre o falecimento do titular de um "
                            "contrato com \nseguro, neste caso pedimos algumas atenções especiais:\n\n"
                            "a) Preenchimento correto da causa do falecimento;\n"
                            "b) Recolhimento de dados, conforme a aba \"Sinistro - Anexos\";\n"
                            "c)  Anexar os dados e enviá-los para análise de acordo com o tutorial;\n\n"
                            "§1º Após o recolhimento de todos os dados, a seguradora terá um prazo de 30 dias \n"
                            "para efetuar o depósito da indenização.\n\n"
                            "À direção!\n ");
        texto->setReadOnly(true);
        preferredSize = {620, 0};
        setContents(Column{boldLabel("Atenção!", Qt::red), texto,
                           Row{stretch(), button("Marcar como Lida", "dialog-ok", [this] { accept(); })}});
    }
};

namespace {

namespace Direito {
// Each number is tied by tagged() to one action of the context menu, and both lists use the same
// four. "Baixar Modelo" carries none.
enum : int { Visualiza = 114000077, Baixa = 114000078, BaixaTodos = 114000079, Exclui = 114000080 };
}

// Heads the error messages of attaching, deleting and downloading. Filing the claim uses its own
// "Erro: ".
constexpr char prefixoDeErro[] = "ERRO: ";
// This text is both what VerificarSinistro writes to the history and what it searches for,
// compared for equality. If the wording changes, orders already marked no longer match and their
// notice appears again.
constexpr char avisoLido[] = "MENSAGEM SINISTRO LIDA";

/// The two lists have always said some things in words of their own.
struct Lista {
    // Decides which rows daLista keeps and which grid gridDe returns, so it ties a Lista to its
    // half of the page.
    bool flAssegurado;
    /// Written into the history of a deletion.
    const char* tipo;
    // Used for viewing only; the other actions pass their own text for a missing selection.
    const char* semSelecaoParaVer;
    // Shared by viewing and by the download of a single file, when the selected row has no file
    // yet.
    const char* pendenteParaVerOuBaixar;
    // Refuses a deletion while a claim exists and the paper is not rejected.
    // ExcluirArquivoSinistro uses it twice: on the row shown and again on the stored row.
    const char* emAnalise;
};

// The menu actions capture these two objects by reference. That holds because they live at
// namespace scope for the whole run; a local Lista passed to montaLista would leave the actions
// with a dangling reference.
constexpr Lista listaDoSegurado{true, "Associado", "Selecione o arquivo que deseja visualizar!",
                                "Documento pendente de anexo!",
                                "Documento em análise. Somente em caso de reprovação, pode-se excluir o mesmo!"};
constexpr Lista listaDosBeneficiarios{false, "Beneficiario", "Selecione o Arquivo que Deseja Baixar!",
                                      "Documento Pendente de Anexo!",
                                      "Documento em análise. Somente em caso de reprovação pode-se excluir o mesmo!"};

// The one source of the name shown in the grid, given to a downloaded file and quoted in its
// error. The stored name in nmArquivo is still what viewing, downloading and removing need.
QString nomeDe(const Record& linha)
{
    return Anexos::Sinistros.nameOf(linha.text("nmArquivo"));
}

RowStyle estiloDe(const Record& linha)
{
    // Built once and keyed by status. A status outside these four gives an empty icon name,
    // because QMap::value returns a default QString for an unknown key. Rows without a file still
    // find "emblem-warning", since the query turns their missing status into Pendente.
    static const QMap<int, QString> selos{{int(StatusDocumentoSinistro::Anexado), "mail-attachment"},
                                          {int(StatusDocumentoSinistro::Pendente), "emblem-warning"},
                                          {int(StatusDocumentoSinistro::Reprovado), "emblem-error"},
                                          {int(StatusDocumentoSinistro::Aprovado), "emblem-success"}};
    return {.icon = selos.value(linha.integer("idStatusDocumentoSinistro"))};
}

/// The documents that the contract's services demand for this kind of death, each with its file if it has one. No
/// cause of death, no list: whether the death was natural decides which papers are asked for.
Rows DocumentosDoSinistro(const Record& os)
{
    // The left join to funDocumentoSinistro keeps a demanded paper in the result when nothing is
    // attached; its idDocumentoSinistro is then null, which is the test used across the page. Were
    // it an inner join, missing papers would vanish and a claim would look complete. The four
    // values must stay in the order of the question marks: default status, cause of death, order,
    // contract.
    return db.query(R"(
        select SD.idServicoDocumento, SD.flAssegurado, DS.idDocumentoSinistro, DS.nmArquivo, DS.dsTamanho,
               TD.nmDocumento, U.nmPessoa as Usuario, coalesce(S.nmStatus, 'Pendente') as nmStatus,
               coalesce(S.idStatusDocumentoSinistro, ?) as idStatusDocumentoSinistro, DS.dsRejeicao, DS.dtRegistro,
               TD.dsCaminho
        from cntServicoDocumento SD
        join tbgDocumento TD on TD.idDocumento = SD.idDocumento
        join funCausaMorte CM on CM.flNatural = SD.flNatural and CM.idCausaMorte = ?
        left join funDocumentoSinistro DS on DS.idServicoDocumento = SD.idServicoDocumento and DS.idOS = ?
        left join tbgPessoa U on U.idPessoa = DS.idUsuarioRegistro
        left join funStatusDocumentoSinistro S on S.idStatusDocumentoSinistro = DS.idStatusDocumentoSinistro
        where SD.idServico in (select idServico from cntServicoContrato where idContrato = ?)
        order by SD.idServicoDocumento)",
                    int(StatusDocumentoSinistro::Pendente), os.integer("idCausaMorte"), os.integer("idOS"),
                    os.integer("idContrato"));
}

/// Whether the claim still lacks a paper, read from the order as it is stored. Without a cause of death the papers
/// asked for are not known, so none of them can be said to be there.
bool faltaDocumento(int idOS)
{
    // Reads just the three columns that DocumentosDoSinistro takes from its record, so that
    // function works with this short row as well as with the full order of the page.
    const Record os = db.first("select idOS, idCausaMorte, idContrato from funOS where idOS = ?", idOS);
    if (os.isNull("idCausaMorte"))
        return true;
    // One paper without a file is enough: with three demanded and two attached, the third row
    // returns true. If the contract's services demand none for this kind of death, the loop finds
    // nothing and the answer is false.
    for (const Record& documento : DocumentosDoSinistro(os))
        if (documento.isNull("idDocumentoSinistro"))
            return true;
    return false;
}

// Splits the common result without a second query. Rows keep their order and all their columns, so
// both grids can share the same column definitions and menu code.
Rows daLista(const Rows& documentos, const Lista& lista)
{
    Rows linhas(documentos.columns());
    for (const Record& documento : documentos) {
        if (documento.flag("flAssegurado") != lista.flAssegurado)
            continue;
        // documento.index() is the row's position in the full result, not in the list being built,
        // so the values must be read from documentos. Copying by column number keeps them lined up
        // with the columns given to linhas.
        std::vector<Value> valores;
        for (int coluna = 0; coluna < documentos.columns().size(); ++coluna)
            valores.push_back(documentos.at(documento.index(), coluna));
        linhas.append(std::move(valores));
    }
    return linhas;
}

/// The checklist that the family takes: without a cause of death, the papers of a natural one.
Rows ObterDocumentos(const Record& os)
{
    // The coalesce on CM.flNatural is what picks the natural list when the order has no cause. An
    // attached paper brings its own idDocumentoSinistro and a missing one brings 0, not null as in
    // DocumentosDoSinistro. The heading data of order, branch and company is repeated on each row;
    // logo, cause and contract are left joined, so their absence alone does not drop the papers.
    return db.query(R"(
        select S.idServicoDocumento, D.nmDocumento, S.flAssegurado,
               case when S.flAssegurado then 'Documentos do Segurado' else 'Documentos dos Beneficiários' end
                   as nmGrupo,
               coalesce(DS.idDocumentoSinistro, 0) as idDocumentoSinistro, D.dsCaminho,
               OS.cdOS, PF.nmPessoa as nmFalecido, C.cdContrato, E.nmFantasia, I.Imagem as ImagemEmpresa,
               F.nmFilial, F.cdTelefones as cdTelefonesFilial
        from funOS OS
        join cntServicoDocumento S on S.idServico in (select idServico from cntServicoContrato
                                                       where idContrato = OS.idContrato)
        join tbgDocumento D on D.idDocumento = S.idDocumento
        left join funCausaMorte CM on CM.idCausaMorte = OS.idCausaMorte
        left join funDocumentoSinistro DS on DS.idServicoDocumento = S.idServicoDocumento and DS.idOS = OS.idOS
        join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        left join cntContrato C on C.idContrato = OS.idContrato
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where OS.idOS = ? and S.flNatural = coalesce(CM.flNatural, true)
        order by S.flAssegurado desc, D.nmDocumento)",
                    os.integer("idOS"));
}

// The page ---------------------------------------------------------------------------------------

class PaginaSinistro : public DetailPage {
public:
    explicit PaginaSinistro(ContextoOS& contexto);

    bool applies() const override;
    void refresh() override;
    void VerificarSinistro();

private:
    Grid* montaLista(const Lista& lista, const char* name);
    // Returns null until the constructor has run montaLista for both lists. The menu actions call
    // it only when triggered, which is why they can be built before the pointers are set.
    Grid* gridDe(const Lista& lista) const
    {
        return lista.flAssegurado ? lvDocumentosSegurado : lvDocumentosBeneficiarios;
    }

    void MontaStatusAnaliseSinistro();
    void HabilitaBotoesSinistro();

    void btnAnexarDSClick();
    void btnEnviarSinistroClick();
    void btnImpChecklistClick();
    /// Records the claim, or sends it again, as it stands under the order's lock.
    void registraAnalise();

    Record exigeDocumento(const Lista& lista, const QString& semSelecao, const QString& pendente) const;
    QString escolhePasta() const;
    void VerArquivoSinistro(const Lista& lista);
    void BaixarArquivoSinistro(const Lista& lista);
    void BaixarTodosArquivosSinistro(const Lista& lista);
    void BaixarModeloArquivoSinisto(const Lista& lista);
    void ExcluirArquivoSinistro(const Lista& lista);

    // Held by reference and used by the page's handlers, so the context must outlive the page.
    ContextoOS& contexto;
    /// Required documents still without a file, of both lists.
    QList<int> DocumentosNecessarios;
    // Finalizado implies EmAnalise: MontaStatusAnaliseSinistro sets the first only after the
    // second. refresh clears both, because that method returns early when no claim exists and
    // would otherwise leave the previous order's values.
    bool EmAnalise = false, Finalizado = false;
    /// The order whose notice has just shown this page.
    int mostradaPeloAviso = 0;

    Grid* lvDocumentosSegurado = nullptr;
    Grid* lvDocumentosBeneficiarios = nullptr;
    QPushButton* btnAnexarDS = button("Anexar", "mail-attachment", [this] { btnAnexarDSClick(); });
    QPushButton* btnEnviarSinistro = button("Enviar para análise", "mail-send", [this] { btnEnviarSinistroClick(); });
    QPushButton* btnImpChecklist = button("Imprimir Checklist", "document-print", [this] { btnImpChecklistClick(); });
    QLabel* lblEmAnalise = named("lblEmAnalise", boldLabel("EM ANÁLISE"));
};

PaginaSinistro::PaginaSinistro(ContextoOS& contexto) : contexto(contexto)
{
    lvDocumentosSegurado = montaLista(listaDoSegurado, "lvDocumentosSegurado");
    lvDocumentosBeneficiarios = montaLista(listaDosBeneficiarios, "lvDocumentosBeneficiarios");
    setContents(Column{Row{btnAnexarDS, btnEnviarSinistro, btnImpChecklist, stretch(), lblEmAnalise},
                       share(1, Group{"Documentos do Segurado", lvDocumentosSegurado}),
                       share(1, Group{"Documentos dos Beneficiarios", lvDocumentosBeneficiarios})});
}

Grid* PaginaSinistro::montaLista(const Lista& lista, const char* name)
{
    // The global grid() needs its :: here, since the local variable of the same name already hides
    // it in its own initialiser. Rows are keyed by the demanded paper, not by the attached one,
    // because idDocumentoSinistro is null for each paper still pending and could not tell such
    // rows apart.
    Grid* grid = named(name, ::grid()->keyedBy("idServicoDocumento")->styledBy(estiloDe)->lines(5));
    grid->setColumns({{"nmDocumento", "Documento", 300},
                      {"nmStatus", "Status", 60},
                      {"dsRejeicao", "Descrição", 150},
                      {"nmArquivo", "Arquivo", 200, Format::plain, nomeDe},
                      {"dsTamanho", "Tamanho", 100},
                      {"dtRegistro", "Data", 100, Format::dateTime},
                      {"Usuario", "Usuário", 200}});
    QMenu* menu = contextMenu(grid);
    tagged(Direito::Visualiza,
           ::addAction(
               menu, "Visualizar Anexo", [this, &lista] { VerArquivoSinistro(lista); }, "document-preview"));
    tagged(Direito::Baixa, ::addAction(
                               menu, "Baixar Anexo", [this, &lista] { BaixarArquivoSinistro(lista); }, "download"));
    ::addAction(
        menu, "Baixar Modelo", [this, &lista] { BaixarModeloArquivoSinisto(lista); }, "document-export");
    tagged(Direito::BaixaTodos,
           ::addAction(
               menu, "Baixar Todos os Anexos", [this, &lista] { BaixarTodosArquivosSinistro(lista); }, "download"));
    QAction* excluir = tagged(
        Direito::Exclui, ::addAction(
                             menu, "Excluir Anexo", [this, &lista] { ExcluirArquivoSinistro(lista); }, "edit-delete"));
    // The Delete key goes through the menu action and respects its enabled state, so the key
    // cannot delete where the menu entry is disabled.
    onKey(grid, Qt::Key_Delete, [excluir] {
        if (excluir->isEnabled())
            excluir->trigger();
    });
    return grid;
}

/// An insured holder's order, or one that the notice has just opened the page for.
bool PaginaSinistro::applies() const
{
    const Record& os = contexto.os();
    // Three separate ways in: the order is marked as a claim, the notice named this order, or all
    // of the last four conditions hold. A holder's death on an insured contract is thus not enough
    // when flOSDeMembro is set, unless one of the first two applies.
    return os.flag("flOSSinistro") || mostradaPeloAviso == contexto.idOS() ||
           (os.flag("flAssociado") && !os.flag("flOSDeMembro") && os.flag("flTitularFalecido") &&
            os.flag("flContratoComSeguro"));
}

void PaginaSinistro::refresh()
{
    EmAnalise = Finalizado = false;
    DocumentosNecessarios.clear();
    const Rows documentos = DocumentosDoSinistro(contexto.os());
    lvDocumentosSegurado->setRows(daLista(documentos, listaDoSegurado));
    lvDocumentosBeneficiarios->setRows(daLista(documentos, listaDosBeneficiarios));
    // Taken from the full result and not from one list, as the claim can be sent only when the
    // papers of both the insured and the beneficiaries are there.
    for (const Record& documento : documentos)
        if (documento.isNull("idDocumentoSinistro"))
            DocumentosNecessarios << documento.integer("idServicoDocumento");
    MontaStatusAnaliseSinistro();
    HabilitaBotoesSinistro();
}

void PaginaSinistro::MontaStatusAnaliseSinistro()
{
    // Takes the order's first analysis by id. Its mere presence means the claim was filed;
    // idStatus only tells whether it is finished.
    const Record analise = db.first(R"(
        select AN.idAnaliseSinistro, SS.nmStatus, AN.idStatus
        from funAnaliseSinistro AN
        join funSinistroStatus SS on SS.idStatus = AN.idStatus
        where AN.idOS = ?
        order by AN.idAnaliseSinistro limit 1)",
                                    contexto.idOS());
    lblEmAnalise->setVisible(bool(analise));
    if (!analise)
        return;
    EmAnalise = true;
    Finalizado = analise.integer("idStatus") == StatusSinistro::Finalizado;
    setTextColour(lblEmAnalise, Finalizado ? palette().color(QPalette::Highlight) : QColor(Qt::red));
    lblEmAnalise->setText(analise.text("nmStatus").trimmed());
}

void PaginaSinistro::HabilitaBotoesSinistro()
{
    // The cause of death is tested on its own because without it the query returns no rows, and
    // DocumentosNecessarios would be empty as if nothing were missing. A claim already filed but
    // not finished keeps the button enabled, so that it can be sent again.
    btnEnviarSinistro->setEnabled(!Finalizado && !contexto.os().isNull("idCausaMorte") &&
                                  DocumentosNecessarios.isEmpty());
    btnAnexarDS->setEnabled(!Finalizado);
}

void PaginaSinistro::btnAnexarDSClick()
{
    const QString path = chooseFileToOpen("Selecione o Arquivo");
    if (path.isEmpty())
        return;
    // The file is prepared before the dialog, which shows its name, and is stored only by the
    // attach below. Cancelling the dialog leaves before attach is called.
    const Attachment file = Anexos::Sinistros.prepare(path);
    TfrmAssociarArquivo dialog(file.name, DocumentosNecessarios, contexto.idOS());
    if (!dialog.ShowModal())
        return;
    const int idServicoDocumento = dialog.cbbDocumentos->key();
    const QString documento = dialog.cbbDocumentos->currentText();
    // Handed to attach to record the file in the database. The checks come after the lock, because
    // another user may have finished the claim or attached the same paper while the dialog was
    // open.
    const auto insertRow = [&] {
        contexto.trava();
        require(!db.exists("select from funAnaliseSinistro where idOS = ? and idStatus = ?", contexto.idOS(),
                           StatusSinistro::Finalizado),
                "A OS já foi finalizada!", Refusal::information);
        // Keeps one file per demanded paper and order. DocumentosDoSinistro joins on exactly this
        // pair, so a second row would list the paper twice.
        require(!db.exists("select from funDocumentoSinistro where idOS = ? and idServicoDocumento = ?",
                           contexto.idOS(), idServicoDocumento),
                "Este documento já foi anexado a esta OS.");
        db.call("SPIfunDocumentoSinistro2", {{"@idOS", contexto.idOS()},
                                             {"@idServicoDocumento", idServicoDocumento},
                                             {"@nmArquivo", file.storedName},
                                             {"@dsTamanho", file.size},
                                             {"@idUsuarioRegistro", Geral.idUsuario}});
        contexto.InsereHistoricoOS("INCLUSÃO DE ANEXO: " + documento);
    };
    actAndRefresh([&] { Anexos::Sinistros.attach(file, insertRow, "Não foi possível anexar o arquivo " + path); },
                  [this] { contexto.recarrega(); }, prefixoDeErro);
}

void PaginaSinistro::btnEnviarSinistroClick()
{
    // Nothing tests an answer here: the rest of the method runs only if confirm returns.
    if (EmAnalise)
        confirm("Esta O.S. já está em análise, reenviar pedido?");
    // The page may be older than a deletion by another user.
    if (faltaDocumento(contexto.idOS()))
        throw Refusal("Documento pendente de anexo!", Refusal::information, [this] { contexto.recarrega(); });
    // The mail names the order's key, which is how the claims mailbox has always been told.
    const Mail mail{.senderName = "Sinistro - Automático",
                    .recipients = {Geral.Ini.RequireString("Destinatarios", "Sinistros")},
                    .subject = "Documentos anexados em uma O.S.",
                    .body = "Foi solicitada a análise para a O.S. de número: " + QString::number(contexto.idOS())};
    const Mailbox remetente = configuredMailbox("Email.Pagamentos");
    QString falhaDoEnvio;
    {
        // The block ends the life of the loading notice before the claim is recorded and before a
        // result is shown.
        const auto loading = Geral.MSG_Carregando("Enviando...\rAguarde...");
        try {
            sendMail(remetente, mail);
        } catch (const MailConnectionError& error) {
            // A failure to connect or log in stops everything: the Refusal leaves the method
            // before registraAnalise, so no claim is filed. A MailSendError is only remembered,
            // and the filing goes on.
            throw Refusal("Erro na conexão ou autenticação: " + messageOf(error));
        } catch (const MailSendError& error) {
            falhaDoEnvio = messageOf(error);
        }
    }
    // A mail that was not taken still leaves the claim filed: the branch can tell the claims office otherwise.
    const bool registrou = actAndRefresh([this] { registraAnalise(); }, [this] { contexto.recarrega(); }, "Erro: ");
    // The mail's failure is reported in place of success even when the claim was recorded. The
    // success message needs both a sent mail and a true result from actAndRefresh.
    if (!falhaDoEnvio.isEmpty())
        showInformation("Erro ao solicitar análise: " + falhaDoEnvio);
    else if (registrou)
        showInformation("Solicitação realizada com sucesso!");
}

void PaginaSinistro::registraAnalise()
{
    Transaction transaction(db);
    contexto.trava();
    // Repeats the check made before the mail, now under the lock: a paper may have been deleted
    // while the mail was being sent. The throw comes before the commit.
    require(!faltaDocumento(contexto.idOS()), "Documento pendente de anexo!", Refusal::information);
    // Decided from the table and not from the page's EmAnalise, which may be stale. The first
    // request inserts a row as NaoAtendida; a later one updates that row to Revisada, so resending
    // adds no second analysis.
    const bool emAnalise = db.exists("select from funAnaliseSinistro where idOS = ?", contexto.idOS());
    if (emAnalise)
        db.call("SPUfunAnaliseSinistro",
                {{"@idOS", contexto.idOS()},
                 {"@idUsuarioAtualiza", Geral.idUsuario},
                 {"@idStatus", StatusSinistro::Revisada}},
                "A OS já foi finalizada!");
    else
        db.call("SPIfunAnaliseSinistro", {{"@idOs", contexto.idOS()},
                                          {"@idUsuarioAtualiza", Geral.idUsuario},
                                          {"@idStatus", StatusSinistro::NaoAtendida}});
    transaction.commit();
}

void PaginaSinistro::btnImpChecklistClick()
{
    ImpressaoOS::PapelDoCliente("ChecklistSinistro.fr3")
        .data("DocumentosSinistro", ObterDocumentos(contexto.os()))
        .preview(this);
}

// The lists' menus ----------------------------------------------------------------------------------

Record PaginaSinistro::exigeDocumento(const Lista& lista, const QString& semSelecao, const QString& pendente) const
{
    // Common gate for viewing, downloading and deleting: a row must be selected, and it must have
    // a file. Both refusals name the grid they concern, and callers can then read nmArquivo from
    // the returned row.
    Grid* grid = gridDe(lista);
    const Record linha = grid->current();
    require(bool(linha), semSelecao, grid, Refusal::information);
    require(!linha.isNull("idDocumentoSinistro"), pendente, grid, Refusal::information);
    return linha;
}

QString PaginaSinistro::escolhePasta() const
{
    const QString pasta = chooseFolder("Selecione uma pasta para baixar os arquivos:");
    // Cancelling leaves by exception, so callers get a non-empty folder and need no test of their
    // own.
    if (pasta.isEmpty())
        throw Cancelled();
    return pasta;
}

void PaginaSinistro::VerArquivoSinistro(const Lista& lista)
{
    const Record linha = exigeDocumento(lista, lista.semSelecaoParaVer, lista.pendenteParaVerOuBaixar);
    // The viewer receives the stored names of the whole list, so select must then move it to the
    // chosen one.
    TfrmVerArquivosNaNuvem viewer(Anexos::Sinistros, gridDe(lista)->rows().texts("nmArquivo"));
    viewer.select(linha.text("nmArquivo"));
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.ShowModal();
}

/// Says which file did not come, and leaves nothing of it behind.
bool baixa(const QString& storedName, const QString& pasta, const QString& nome)
{
    try {
        Anexos::Sinistros.download(storedName, pasta, nome);
        return true;
    } catch (const Error& error) {
        showError(prefixoDeErro + nome + "\r" + messageOf(error));
        return false;
    }
}

void PaginaSinistro::BaixarArquivoSinistro(const Lista& lista)
{
    const Record linha = exigeDocumento(lista, "Selecione o arquivo que deseja baixar!", lista.pendenteParaVerOuBaixar);
    // The folder is chosen while the arguments are evaluated, before baixa is entered. A Cancelled
    // therefore passes by the catch in baixa and is not reported as a failed download.
    if (baixa(linha.text("nmArquivo"), escolhePasta(), nomeDe(linha)))
        showInformation("Download Concluído!");
}

void PaginaSinistro::BaixarTodosArquivosSinistro(const Lista& lista)
{
    const QString pasta = escolhePasta();
    QStringList faltaram;
    {
        const auto loading = Geral.MSG_Carregando("Baixando Arquivos...\rAguarde...");
        for (const Record& linha : gridDe(lista)->rows()) {
            if (linha.isNull("idDocumentoSinistro"))
                continue;
            // Each file has its own try, so one failure does not stop the rest. With five rows,
            // two pending and one failing, two files are saved and the error lists one line.
            try {
                Anexos::Sinistros.download(linha.text("nmArquivo"), pasta, nomeDe(linha));
            } catch (const Error& error) {
                faltaram << nomeDe(linha) + ": " + messageOf(error);
            }
        }
    }
    if (faltaram.isEmpty())
        showInformation("Download Concluído!");
    else
        showError(prefixoDeErro + faltaram.join("\r"));
}

void PaginaSinistro::BaixarModeloArquivoSinisto(const Lista& lista)
{
    // Does not use exigeDocumento, because a model is wanted mostly before anything is attached.
    // The path belongs to the type of document, so a pending row can have one too.
    Grid* grid = gridDe(lista);
    const Record linha = grid->current();
    require(bool(linha), "Selecione o arquivo que deseja baixar!", grid, Refusal::information);
    const QString modelo = linha.text("dsCaminho").trimmed();
    require(!modelo.isEmpty(), "Documento não possui modelo!", grid, Refusal::information);
    if (baixa(modelo, escolhePasta(), Anexos::Sinistros.nameOf(modelo)))
        showInformation("Download Concluído!");
}

void PaginaSinistro::ExcluirArquivoSinistro(const Lista& lista)
{
    Grid* grid = gridDe(lista);
    const Record linha =
        exigeDocumento(lista, "Selecione o arquivo que deseja excluir!", "Documento pendente de anexo!");
    // As Finalizado implies EmAnalise, a paper that is not rejected stops here even on a finished
    // claim; only a rejected one reaches the next check. Without a claim, a paper of any status
    // passes.
    require(!EmAnalise || linha.integer("idStatusDocumentoSinistro") == int(StatusDocumentoSinistro::Reprovado),
            lista.emAnalise, grid, Refusal::information);
    require(!Finalizado, "A OS já foi finalizada!", grid, Refusal::information);
    confirm("Deseja realmente excluir o anexo selecionado?");

    // Applies the same rules to the stored rows under the lock, as the claim may have been filed
    // or the paper judged while the question was open. The finished claim is tested first here. A
    // null idStatusAnalise means that no claim exists, and the paper may go.
    const auto deleteRow = [&] {
        contexto.trava();
        const Record documento = db.first(R"(
            select DS.idStatusDocumentoSinistro, A.idStatus as idStatusAnalise
            from funDocumentoSinistro DS
            left join funAnaliseSinistro A on A.idOS = DS.idOS
            where DS.idDocumentoSinistro = ?)",
                                          linha["idDocumentoSinistro"]);
        require(bool(documento), "Documento pendente de anexo!");
        require(documento.integer("idStatusAnalise") != StatusSinistro::Finalizado, "A OS já foi finalizada!");
        require(documento.isNull("idStatusAnalise") ||
                    documento.integer("idStatusDocumentoSinistro") == int(StatusDocumentoSinistro::Reprovado),
                lista.emAnalise);
        db.call("SPDfunDocumentoSinistro", {{"@idDocumentoSinistro", linha["idDocumentoSinistro"]}});
        // For a beneficiary's paper called "CPF" the entry reads "EXCLUSÃO DE ANEXO: Beneficiario
        // - CPF".
        contexto.InsereHistoricoOS(QString("EXCLUSÃO DE ANEXO: ") + lista.tipo + " - " + linha.text("nmDocumento"));
    };
    actAndRefresh([&] { Anexos::Sinistros.remove(linha.text("nmArquivo"), deleteRow); }, [&] { contexto.recarrega(); },
                  prefixoDeErro);
}

// After a save ---------------------------------------------------------------------------------------

/// Once per order, the attendant is told what an insured holder's death asks of them.
void PaginaSinistro::VerificarSinistro()
{
    const Record& os = contexto.os();
    if (!os.flag("flAssociado") || !os.flag("flTitularFalecido") || os.flag("flOSDeMembro") ||
        !os.flag("flContratoComSeguro"))
        return;
    if (db.exists("select from funHistoricoOS where idOS = ? and dsHistorico = ?", contexto.idOS(), avisoLido))
        return;
    // Set before the reload below, so that applies() already accepts this order when the page is
    // evaluated again.
    mostradaPeloAviso = contexto.idOS();
    TfrmMensagemSinistro().ShowModal();
    // Written only after the dialog has closed; from then on the search above finds it and later
    // saves return early.
    contexto.InsereHistoricoOS(avisoLido);
    contexto.recarrega();
}

} // namespace

void instalaSinistro(EditorOS& editor)
{
    auto* pagina = new PaginaSinistro(editor.contexto);
    editor.addAba(AbaOS::SinistroAnexos, "Sinistro Anexos", pagina);
    // The signal's bool is ignored, so each save runs the check and VerificarSinistro itself
    // decides whether there is anything to tell. The page is captured as a raw pointer and must
    // live as long as the signal can fire.
    editor.contexto.gravada.listen([pagina](bool) { pagina->VerificarSinistro(); });
}
