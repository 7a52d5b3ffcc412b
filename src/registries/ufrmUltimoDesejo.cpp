/*
 * Shows and stores the last wishes of one person, at most one record found by idPessoa. FormShow
 * notes the version of the row and then loads it; saving checks that version inside a transaction
 * before writing. Whether the save inserts, updates or deletes depends on what is typed and on
 * what is stored at that moment.
 */
#include "registries/ufrmUltimoDesejo.h"

namespace {

// Each fact is left out when it is missing: a null dtRegistro drops the first sentence, and a
// receiver of only spaces drops the second, along with dtAviso. With neither, the text is empty.
QString situacao(const Record& wishes)
{
    if (!wishes)
        return "Nenhum desejo registrado.";
    QStringList facts;
    if (!wishes.isNull("dtRegistro"))
        facts << QString("Registrados em %1.").arg(formatDate(wishes.date("dtRegistro")));
    if (const QString receiver = wishes.text("nmPessoaAvisada").trimmed(); !receiver.isEmpty())
        facts << QString("Entregues a %1 em %2.").arg(receiver, formatDate(wishes.date("dtAviso")));
    return facts.join(' ');
}

} // namespace

TfrmUltimoDesejo::TfrmUltimoDesejo(int idPessoa) : TfrmSimples("Últimos Desejos"), idPessoa(idPessoa)
{
    // Loading, saving and the blank check reach these memos through the window, so a wish added to
    // the table below takes part in all three.
    const auto wish = [](const char* caption, const char* column) { return memo(caption, column, 0, 3); };
    setContents(Column{
        lblPessoa,
        lblSituacao,
        Table(2, {wish("Velório", "dsVelorio"), wish("Pessoas no velório", "dsPessoaVelorio"),
                  wish("Cemitério", "dsCemiterio"), wish("Padre ou celebrante", "dsPadre"), wish("Roupa", "dsRoupa"),
                  wish("Flores", "dsFlores"), wish("Música", "dsMusica"), wish("Oração", "dsOracao"),
                  wish("Mensagem", "dsMensagem"), wish("Outros", "dsOutros")}),
        okCancel([this] { btnGravarClick(); }, "Gravar"),
    });
}

void TfrmUltimoDesejo::FormShow()
{
    // Read before the wishes, so that another workstation's save in between refuses this one's.
    versao.le({linhaGravada("tbgUltimoDesejo", "idPessoa", idPessoa)});
    const Record wishes = db.first("select * from tbgUltimoDesejo where idPessoa = ?", idPessoa);
    lblPessoa->setText(db.value("select nmPessoa from vwPessoa where idPessoa = ?", idPessoa).text());
    lblSituacao->setText(situacao(wishes));
    loadFields(this, wishes);
}

// Asks the database each time instead of remembering what FormShow found.
bool TfrmUltimoDesejo::registrado() const
{
    return db.exists("select from tbgUltimoDesejo where idPessoa = ?", idPessoa);
}

void TfrmUltimoDesejo::btnGravarClick()
{
    const bool emBranco = std::ranges::all_of(descendants<MemoEdit>(this), &MemoEdit::isBlank);
    if (emBranco) {
        // With nothing typed there must be a stored record to erase; otherwise the save has no
        // purpose.
        require(registrado(), "Informe ao menos um desejo.");
        // Asked before the transaction opens, so that none is held while the clerk decides.
        confirm("Todos os campos estão em branco. Deseja apagar os últimos desejos desta pessoa?");
    }
    Transaction transaction(db);
    // Has to precede the writes below, which would themselves change the row being compared.
    versao.exige();
    if (emBranco)
        db.call("SPDtbgUltimoDesejo", {{"@idPessoa", idPessoa}}, "Tentativa de Excluir falhou!");
    else
        db.call(registrado() ? "SPUtbgUltimoDesejo" : "SPItbgUltimoDesejo",
                parametersOf(this).set("@idPessoa", idPessoa).set("@dtRegistro", Geral.DataServidor()),
                "Não foi possível gravar os últimos desejos. Tente novamente.");
    transaction.commit();
    accept();
}
