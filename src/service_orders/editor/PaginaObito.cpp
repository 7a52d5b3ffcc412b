/*
 * Builds the page of the deceased, the wake and the burial, and fills it from the order's row or
 * from the person's registry. Two sheets share its top, one for a deceased person and one for a
 * body member, and rascunho.flOSDeMembro decides which is seen. A person who is picked goes into
 * the draft first, and the fields are then filled from the draft's key. The cause of death works
 * the other way: on an order with OSAssociado set, choosing it changes the credit in the draft.
 */
#include "service_orders/editor/PaginaObito.h"

#include "registries/ufrmCadCausaMorte.h"
#include "registries/ufrmCadCemiterio.h"
#include "registries/ufrmCadEstadoCivil.h"
#include "registries/ufrmCadMedico.h"
#include "registries/ufrmCadProfissao.h"
#include "registries/ufrmCadReligiao.h"
#include "service_orders/chaves.h"
#include "service_orders/contrato/avisos.h"
#include "service_orders/editor/escolhaDoFalecido.h"

namespace {

constexpr int causaDeOSDeMembro = 1;
// Whole days that stand for the 72 hours named in the message of EdtDtSepultamentoExit.
constexpr int diasAteOSepultamento = 3;

ListaDeEscolha* medico()
{
    const char* medicos = "select P.idPessoa, P.nmPessoa from funMedico join tbgPessoa P using (idPessoa) order by 2";
    return (new ListaDeEscolha("Médico Legista", "idMedico", medicos, "--NENHUM"))->comCadastro<TfrmCadMedico>();
}

ListaDeEscolha* tipoDeFalecido()
{
    return new ListaDeEscolha("Tipo de Falecido", "idTipoFalecido",
                              "select idTipoFalecido, nmTipoFalecido from funTipoFalecido order by 2",
                              "--SEM INFORMAÇÃO");
}

} // namespace

PaginaObito::PaginaObito(RascunhoOS& rascunho) : PaginaMestre(rascunho)
{
    for (LookupEdit* edit : {edtNmFalecido, EdtPessoaMembro})
        edit->buttons().front()->setToolTip("Localizar/cadastrar Falecido");
    // Both sheets are built and stay in the layout; mostraFolha only switches which one is
    // visible, so an order can turn into a member order while it is being edited.
    TbsFalecido = panel(montaFalecido());
    TbsMembroCorpo = panel(Row{EdtPessoaMembro, textoDaOS("Membro do corpo ", "nmMembroCorpo", 50)});
    Column{TbsFalecido, TbsMembroCorpo, montaVelorio()}.fill(this, 0);

    cmbCausaMorte->onChosen([this] { cmbCausaMorteChange(); });
    onExit(EdtDtSepultamento, [this] { EdtDtSepultamentoExit(); });
    // The draft announces the change, and the focus moves because the field that had it may be on
    // the sheet that has just been hidden.
    rascunho.virouMembro.listen([this] {
        mostraFolha();
        focusOn(EdtPessoaMembro);
    });
}

Item PaginaObito::montaFalecido()
{
    HourEdit* hora = named("hhFalecimento", hour("Hora do Falecimento*"));
    return Column{
        Row{share(1, edtNmFalecido), edtDtNascimento, EdtDtFalecimento->withHour(hora), hora,
            sized(7, number("Peso*", "nnPeso", 2)), sized(7, number("Altura*", "nnAltura", 2)), chkSeguradoFalecido},
        Row{cmbReligiao->primeiroEhNenhum()->comCadastro<TfrmCadReligiao>(),
            cmbProfissao->primeiroEhNenhum()->comCadastro<TfrmCadProfissao>(),
            cmbEstadoCivil->primeiroEhNenhum()->comCadastro<TfrmCadEstadoCivil>(), cbbTipoAposentadoria,
            tipoDeFalecido()},
        Row{share(6, Group{"Óbito", Row{share(3, cmbCausaMorte->comCadastro<TfrmCadCausaMorte>()), share(3, medico()),
                                        share(2, textoDaOS("Boletim de Ocorrência", "nnBoletimOcorrencia", 100))}}),
            share(5, Group{"Local Onde Se Encontra o Corpo",
                           Row{cbbEstadoCorpo, share(2, cbbCidadeCorpo),
                               share(3, textoDaOS("Endereço*", "dsLocalFalecimento", 100))}})},
    };
}

Item PaginaObito::montaVelorio()
{
    HourEdit* hora = named("hhSepultamento", hour("Hora do Sepultamento*"));
    // The title starts empty because it depends on the kind of order; mostraFolha sets it.
    grpVelorio = group({}, Column{enderecoDaOS("Velorio", "idLogradouroVelorio"),
                                  Row{sized(8, textoDaOS("Número*", "nnEnderecoVelorio", 50)),
                                      share(2, textoDaOS("Complemento*", "dsComplementoVelorio", 50)),
                                      share(3, textoDaOS("Ponto de referência*", "dsLocalVelorio", 100)),
                                      share(3, cmbCemiterio->comCadastro<TfrmCadCemiterio>()),
                                      EdtDtSepultamento->withHour(hora), hora}});
    return Column{grpVelorio,
                  Group{"2º Endreço de Velório (Opcional) ",
                        Row{share(4, enderecoDaOS("Velorio2", "idLogradouroVelorio2", CampoDeEndereco::opcional)),
                            textoDaOS("Número", "nnEndVelorio2", 10),
                            share(1, textoDaOS("Complemento", "dsComplementoVelorio2", 150))}}};
}

void PaginaObito::carregou(const Record& os)
{
    // The base class has already set the fields whose columns are in the row. What follows needs
    // more than one column, or a list that must be filled before its key can be selected.
    mostraFolha();
    localDoCorpo.seleciona({os.integer("idEstadoCorpo"), os.integer("idCidadeCorpo")});
    MontaTipoAposentadoria(os["idTipoAposentadoria"]);
    // A cemetery that has been closed since can be read, but not saved again.
    cmbCemiterio->setPlaceholderText(os.text("nmCemiterio"));
    // When the draft still has the person of this row, the row's own columns are enough and no
    // query is sent. If the draft holds someone else, that person is read from the registry.
    if (rascunho.falecido.idPessoa == os.integer("idPessoaFalecida"))
        mostraFalecido(falecidoDe(os));
    else
        RetornaFalecido();
}

void PaginaObito::mostraFolha()
{
    TbsFalecido->setVisible(!rascunho.flOSDeMembro);
    TbsMembroCorpo->setVisible(rascunho.flOSDeMembro);
    grpVelorio->setTitle(rascunho.flOSDeMembro ? "Endereço do Local do Membro  e Sepultamento"
                                               : "Endereço do Velório  e Sepultamento");
}

void PaginaObito::completa(Params& valores) const
{
    // The cause and the insured box stand on the sheet that a member order hides. The order
    // therefore gets the fixed cause, whatever the combo shows, and the box is read here directly.
    if (rascunho.flOSDeMembro)
        valores.set("@idCausaMorte", causaDeOSDeMembro).set("@flTitularFalecido", chkSeguradoFalecido->isChecked());
}

/// An order keeps its retirement type even when that is no longer offered.
Sql PaginaObito::tiposDeAposentadoria(const Value& idTipoAposentadoria)
{
    return Sql(R"(
        select idTipoAposentadoria, nmTipoAposentadoria
        from tbgTipoAposentadoria
        where not flDesativado or idTipoAposentadoria = ?
        order by nmTipoAposentadoria)",
               idTipoAposentadoria);
}

void PaginaObito::MontaTipoAposentadoria(const Value& idTipoAposentadoria)
{
    // The order's own type goes into the query as well as into the selection, so a disabled type
    // is still among the rows when setValue looks for it.
    cbbTipoAposentadoria->fill(consultaDeLista(tiposDeAposentadoria(idTipoAposentadoria)), "-- SELECIONE UM TIPO --")
        ->setValue(idTipoAposentadoria);
}

std::vector<Sql> PaginaObito::listasDe(const Record& os) const
{
    // These must be the queries that carregou leads to, with equal text and equal values. One that
    // differs is not found among the lists read ahead and costs its own round trip, which is why
    // both sides build the retirement query with tiposDeAposentadoria and pass localDoCorpo the
    // same two keys.
    std::vector<Sql> listas = PaginaMestre::listasDe(os);
    std::ranges::move(localDoCorpo.consultasDe({os.integer("idEstadoCorpo"), os.integer("idCidadeCorpo")}),
                      std::back_inserter(listas));
    listas.push_back(tiposDeAposentadoria(os["idTipoAposentadoria"]));
    return listas;
}

void PaginaObito::btnNmPessoaFalecidaClick()
{
    // A chooser left without a person empties the fields; this reads nothing, so it cannot fail while unwinding.
    const auto seRecusado = qScopeGuard([this] {
        // This runs on every way out, including an exception from a chooser. If the draft still
        // has a person, the fields are left alone.
        if (rascunho.falecido.idPessoa == 0)
            mostraFalecido({});
    });
    if (rascunho.OSAssociado) {
        const EscolhaNoContrato escolha = escolheFalecidoDoContrato(rascunho);
        chkSeguradoFalecido->setChecked(escolha.seguradoFalecido);
        // A choice that settles the order's type also changes its credit, so the cause already
        // selected is weighed again.
        if (escolha.tipoDefinido)
            cmbCausaMorteChange();
        VerificaUltimosDesejos(rascunho.falecido.idPessoa);
    } else {
        escolheFalecidoParticular(rascunho);
    }
    // The chooser has changed only the draft and the insured box so far. The fields are filled
    // from the draft before tomouPessoa is called with the new key.
    RetornaFalecido();
    rascunho.tomouPessoa(rascunho.falecido.idPessoa);
    focusOn(rascunho.flOSDeMembro ? EdtPessoaMembro : edtNmFalecido);
}

/// What the person's registry knows replaces what has been chosen here.
void PaginaObito::RetornaFalecido()
{
    // The left join keeps a person who has no row in tbgPessoaFisica, with those columns null. Key
    // 0 shows an empty record without a query.
    const int key = rascunho.falecido.idPessoa;
    mostraFalecido(
        key > 0 ? db.first("select * from tbgPessoa left join tbgPessoaFisica using (idPessoa) where idPessoa = ?", key)
                : Record());
}

/// The order's row, just read, holds what the registry knows of its deceased.
Record PaginaObito::falecidoDe(const Record& os)
{
    if (!os || os.integer("idPessoaFalecida") < 1)
        return {};
    // The order's columns are renamed to those of the registry, so mostraFalecido can take a
    // record from either source. The values below must follow the order of these names.
    Rows pessoa({"nmPessoa", "dsApelido", "dtNascimento", "idReligiao", "idProfissao", "idEstadoCivil"});
    pessoa.append({os["Falecido"], os["dsApelidoFalecido"], os["dtNascimentoFalecido"], os["idReligiao"],
                   os["idProfissao"], os["idEstadoCivil"]});
    return pessoa.first();
}

void PaginaObito::mostraFalecido(const Record& pessoa)
{
    const int key = rascunho.falecido.idPessoa;
    const QString nome = pessoa.text("nmPessoa").trimmed(), apelido = pessoa.text("dsApelido").trimmed();
    // Both edits receive the key, so the right person is there whichever sheet is shown. Only this
    // one adds the nickname, as in "name - nickname"; a blank nickname leaves no dash.
    edtNmFalecido->set(key, apelido.isEmpty() ? nome : nome + " - " + apelido);
    EdtPessoaMembro->set(key, nome);
    edtNmFalecido->markCaption(false);
    EdtPessoaMembro->markCaption(false);
    edtDtNascimento->setValue(pessoa["dtNascimento"]);
    // A null in the registry says nothing, so the list keeps what it has.
    for (ListaDeEscolha* lista : {cmbReligiao, cmbProfissao, cmbEstadoCivil})
        if (!pessoa.isNull(lista->column))
            lista->setValue(pessoa[lista->column]);
}

/// An accident earns the full credit, whatever the order's type. A cause that is not chosen yet counts as natural.
void PaginaObito::cmbCausaMorteChange()
{
    if (!rascunho.OSAssociado)
        return;
    const Record causa = cmbCausaMorte->record();
    // A member order never counts as accidental, and an empty record, meaning no cause chosen,
    // gives false as well.
    const bool acidental = !rascunho.flOSDeMembro && causa && !causa.flag("flNatural");
    // The credit is applied on each change, not just for accidents: going from an accidental cause
    // back to a natural one applies the credit of the order's own type again.
    rascunho.aplicaCreditoDe(acidental ? TipoOS::CreditoIntegral : rascunho.idTipoOS);
    if (acidental)
        showInformation("Informações definidas automaticamente:\r\r- Quando a Causa da Morte for acidental o Crédito "
                        "será de 100%!\r- Valor do Crédito:  " +
                        formatReais(rascunho.vlCredito));
}

void PaginaObito::EdtDtSepultamentoExit()
{
    // Dates are compared without their hours: for a death on the 10th, burial on the 13th passes
    // and on the 14th is refused. Without a valid date of death there is nothing to count from,
    // and a member order has no such limit.
    const QDate obito = EdtDtFalecimento->date();
    if (obito.isValid() && !rascunho.flOSDeMembro)
        require(EdtDtSepultamento->date() <= obito.addDays(diasAteOSepultamento),
                "A Data do Sepultamento não pode ser maior que 72h a contar da Data de Falecimento!",
                EdtDtSepultamento);
}
