/*
 * Lets the user pick a booking, tick some of its visitors' messages and preview them for printing.
 * The finder supplies the booking's key, MontaQRY stores it in idSalaOS and fills the labels and
 * the grid, and the preview then works from that key and the ticked rows. The printed name of the
 * deceased comes from the label, so the labels, the grid and idSalaOS must change together.
 */
#include "ceremonial/rooms/ufrmImpMensagem.h"

#include "ceremonial/rooms/contato.h"
#include "ceremonial/rooms/ufrmLocalizaFalecidoSalaOS.h"
#include "core/relatorios.h"

TfrmImpMensagem::TfrmImpMensagem() : TfrmSimples("Impressão de Mensagens")
{
    setContents(Column{
        Row{share(1, Group{"", Row{sized(10, lblOs), share(1, lblFalecido)},
                           Row{sized(10, lblSala), share(1, lblFilial)}}),
            button("Localizar Falecido", "edit-find", [this] { btnLocalizarFalecidoClick(); })},
        heading("Selecione as Mensagens para Imprimir"),
        share(1, lvMensagens),
        Row{chkMarcaDesmarcaTodos, stretch(),
            named("btnVizualizar", button("Visualizar", "document-preview", [this] { btnVizualizarClick(); }))},
    });
    chkMarcaDesmarcaTodos->onClicked([this] { lvMensagens->checkAll(chkMarcaDesmarcaTodos->isChecked()); });
    preferredSize = {860, 520};
}

void TfrmImpMensagem::btnLocalizarFalecidoClick()
{
    TfrmLocalizaFalecidoSalaOS finder;
    // The key is read from the finder's query, so that query must go on selecting idSalaOS. If the
    // dialog is not confirmed, the booking already shown stays as it is.
    if (finder.ShowModal())
        MontaQRY(finder.qry().integer("idSalaOS"));
}

/// The room and branch are those of the booking chosen, even when the order booked others.
void TfrmImpMensagem::MontaQRY(int booking)
{
    const Record sala = db.first(R"(
        select O.cdOS, P.nmPessoa as nmFalecido, S.nnSala, F.nmFilial
        from funSalaOS B
        join funSala S on S.idSala = B.idSala
        join tbgFilial F on F.idFilial = S.idFilial
        join funOS O on O.idOS = B.idOS
        join vwPessoa P on P.idPessoa = O.idPessoaFalecida
        where B.idSalaOS = ?)",
                                 booking);
    idSalaOS = booking;
    lblOs->setValue(sala.text("cdOS").trimmed());
    lblFalecido->setValue(sala.text("nmFalecido").trimmed());
    lblSala->setValue(sala.text("nnSala"));
    lblFilial->setValue(sala.text("nmFilial").trimmed());
    lvMensagens->setRows(db.query(R"(
        select idAutoAtendimento, nmPresente, dsContato, dsMsg
        from funAutoAtendimento
        where idSalaOS = ?
        order by nmPresente nulls first, idAutoAtendimento)",
                                  idSalaOS));
    // The new list starts with the box cleared, so that a tick left from the previous booking does
    // not suggest that these rows are marked.
    chkMarcaDesmarcaTodos->setChecked(false);
}

/// Only the ticked messages go to the family, under the letterhead of the company of the room's branch.
void TfrmImpMensagem::btnVizualizarClick()
{
    const QList<int> marcadas = lvMensagens->checkedKeys();
    // This also covers the form before a booking is chosen, when the grid has no rows to tick and
    // idSalaOS is still 0.
    require(!marcadas.isEmpty(), "Marque pelo menos uma mensagem para exibir!", lvMensagens);
    // The messages are read again rather than taken from the grid, because the grid shows the
    // contact as typed and the print needs it formatted. The sort matches the grid's, with
    // visitors who left no name first.
    const Rows mensagens = db.query(R"(
        select A.idAutoAtendimento, A.nmPresente, ? as dsContato, A.dsMsg
        from funAutoAtendimento A
        where A.idSalaOS = ? and A.idAutoAtendimento = any(?)
        order by A.nmPresente nulls first, A.idAutoAtendimento)",
                                    contatoDoVisitante("A.dsContato"), idSalaOS, marcadas);
    // The logo is an outer join: a company without one still gives its row, with a null image, and
    // the names still print.
    const Rows empresa = db.query(R"(
        select I.Imagem as ImagemEmpresa, E.nmFantasia, F.nmFilial
        from funSalaOS B
        join funSala S on S.idSala = B.idSala
        join tbgFilial F on F.idFilial = S.idFilial
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where B.idSalaOS = ?)",
                                  idSalaOS);
    CriaDocumento("MensagemSalaOS.fr3")
        .data("qryMsg", mensagens)
        .data("Empresa", empresa)
        .set("Falecido", lblFalecido->displayText())
        .preview(this, {Export::pdf, Export::rtf, Export::jpeg});
}
