/*
 * Turns the inherited order finder into a print form: the user searches for an order, and the
 * confirm button previews its attendance list instead of returning a choice. The search criteria,
 * columns and query are replaced here, while the search condition still comes from the base class.
 * BtnOKClick reads the selected order's key from the query that Localiza filled.
 */
#include "ceremonial/rooms/ufrmListaPresenca.h"

#include "ceremonial/rooms/contato.h"

#include "core/relatorios.h"

TfrmListaPresenca::TfrmListaPresenca() : TfrmLocalizaOS(SomenteOS, "Lista de Presença")
{
    rgExequor->hide();
    Rows criterios(QStringList{"key", "text"});
    criterios.append({int(Codigo), "Nº da OS"});
    criterios.append({int(Falecido), "Nome do Falecido"});
    criterios.append({int(Contrato), "Nº do Contrato"});
    cmbLocalizaPor->fill(criterios)->selectKey(Codigo);
    dbg->setColumns(colunas(false));
    // The buttons already exist when this constructor runs, so they are found among the children
    // and relabelled. The second is recognised by its caption alone: if the base form's "Cancelar"
    // were reworded, it would keep that wording here.
    for (QPushButton* botao : findChildren<QPushButton*>()) {
        if (botao->objectName() == "btnOK") {
            botao->setText("Visualizar");
            botao->setIcon(QIcon::fromTheme("document-preview"));
        } else if (botao->text() == "Cancelar") {
            botao->setText("Fechar");
        }
    }
    preferredSize = {760, 460};
}

/// Every order, whether it booked a room or not.
Rows TfrmListaPresenca::Localiza(bool vendas) const
{
    // The base class's condition is spliced into the where clause, so the aliases have to stay the
    // ones it uses. The contract is an outer join and may be absent, but an order with no
    // requester or no deceased is not listed.
    return db.query(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, P2.nmPessoa as nmFalecido
        from funOS OS
        join vwPessoa P1 on P1.idPessoa = OS.idPessoaSolicitante
        join vwPessoa P2 on P2.idPessoa = OS.idPessoaFalecida
        left join cntContrato C on C.idContrato = OS.idContrato
        where ?
        order by OS.dtOS desc, OS.idOS desc)",
                    condicao(vendas));
}

std::vector<GridColumn> TfrmListaPresenca::colunas(bool) const
{
    return {{"cdOS", "Nº da OS", 60},
            {"dtOS", "Data da OS", 150, Format::dateTime},
            {"nmFalecido", "Nome do Falecido", 300}};
}

/// The visitors of all the order's bookings, under the letterhead of the company that received the order.
void TfrmListaPresenca::BtnOKClick()
{
    const int idOS = qry().integer("idOS");
    const Rows presentes = db.query(R"(
        select A.nmPresente, ? as dsContato, O.dtOS, P.nmPessoa
        from funAutoAtendimento A
        join funSalaOS B on B.idSalaOS = A.idSalaOS
        join funOS O on O.idOS = B.idOS
        join vwPessoa P on P.idPessoa = O.idPessoaFalecida
        where B.idOS = ?
        order by A.nmPresente nulls first, A.idAutoAtendimento)",
                                    contatoDoVisitante("A.dsContato"), idOS);
    // Read from the order itself and not from the visitors, so the number, date and name of the
    // deceased are available even when nobody signed in.
    const Rows empresa = db.query(R"(
        select I.Imagem as ImagemEmpresa, E.nmFantasia, F.nmFilial, O.cdOS, P.nmPessoa, O.dtOS
        from funOS O
        join vwPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgFilial F on F.idFilial = O.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where O.idOS = ?)",
                                  idOS);
    CriaDocumento("ListaPresenca.fr3")
        .data("Principal", presentes)
        .data("Empresa", empresa)
        .set("Usuario", "")
        .preview(this, {Export::rtf, Export::pdf, Export::xls});
}
