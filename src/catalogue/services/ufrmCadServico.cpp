/*
 * Keeps the services: it lists them, shows one in two pages of fields and a row of detail pages,
 * and checks it before it is saved. The list query brings a few columns; SetFields reads the whole
 * row of ChaveID into registro, refills the three combos and then loads the fields, in that order.
 * servico() hands out that same record, and Limpa empties it. Search conditions name the table
 * aliases of MontaQry, so the two must change together. The buttons beside the combos open other
 * forms and refill the combo when these return.
 */
#include "catalogue/services/ufrmCadServico.h"

#include "catalogue/services/listas.h"
#include "catalogue/services/paginas.h"
#include "catalogue/services/ufrmCadContaContabil.h"
#include "catalogue/services/ufrmCadGrupoServico.h"
#include "catalogue/small/ufrmCadArquivoImpressao.h"

namespace {

constexpr int direitoAoArquivoDeImpressao = 109000166;

// One check box of the details page: its caption, the column of cntServico that it is bound to,
// and the hint shown for it.
struct Opcao {
    const char *caption, *column, *hint;
};

// The order here is the order of the boxes on the page. The last row is drawn in bold, so a row
// added at the end takes the bold from the one before it.
constexpr Opcao opcoes[] = {
    {"Ativo", "flAtivo", "Indica se o serviço ainda pode ser utilizado"},
    {"Único", "flUnico", "Não pode ser cadastrado juntamente com outro serviço Único"},
    {"Administrativo", "flAdministrativo", "Serviço que gera faturas no Administrativo"},
    {"Exequor", "flExequor", "Serviço que gera faturas no Exequor"},
    {"Comercial", "flComercial", "Somente os serviços marcados com esta opção aparecerão no sistema comercial"},
    {"Por Dependente", "flPorDependente", "O seu valor é multiplicado pela quantidade de dependentes não falecidos"},
    {"Tem Carência", "flTemCarencia", "O Serviço tem carência"},
    {"Taxa Temporária", "flTaxaTemporaria", "Serviço que gera uma taxa"},
    {"Cemitério", "flCemiterio", "Plano vendido junto com um jazigo, para o sistema do cemitério"},
    {"Comissiona", "flComissiona", "O seu valor é comissionado"},
    {"Pré-Contrato", "flPreContrato",
     "Componentes e Serviços marcados com esta opção ficarão disponíveis no cadastro de Pré-Contrato"},
    {"Cerimonial", "flCerimonial",
     "Componentes e Serviços marcados com esta opção serão comissionados conforme parâmetros"},
    {"Irredutível", "flIrredutivel", "O seu valor não pode sofrer desconto"},
    {"Possui Remição", "flRemicao",
     "Período de 12 meses com as mensalidades pagas pela Seguradora em caso de falecimento do Titular"},
    {"Permite Taxa P/ 6", "flPermiteTaxaPra6", "Este Serviço permitirá Incluir uma taxa do Exequor para 6 "},
    {"Seguro", "flSeguro",
     "Algumas opções são liberadas apenas com esta opção marcada. Ex.: Cobertura e Beneficiários do Seguro"},
    {"Requer Representante", "flRepresentante", "Este Serviço será Obrigado a Incluir um Representante"},
    {"Cobrança Individual", "flCobrancaIndividual",
     "Cobrado por um valor individual para o titular e para os dependentes selecionados"},
    {"Permitir Serviço com Desconto", "flPermiteDesconto",
     "O contrato que tem este serviço pode incluir um serviço de valor negativo"},
    {"Serviço Comercializado", "flTabelaDePrecoComercializado", "Aparece em destaque na tabela de preços"},
    {"Acesso TeleMedicina", "flAcessoTeleMedicina", "Se Marcado este Serviço dará acesso ao sistema de telemedicina"},
    {"Gera desconto na tela de baixa", "flGeraDesconto",
     "Acrescenta desconto automático na baixa de faturas, o desconto será o valor do serviço."},
    {"Lançamento aniversário", "flLancamentoAniversario",
     "Contratos com esse serviço devem ter o lançamento global baseado no aniversário da adesão."},
    {"Geração fatura por competência", "flLancamentoCompetencia",
     "Contratos com esse serviço devem ter a fatura gerada mensalmente."},
};

/// An amount of the previous, the current and the coming period.
Item tresValores(const QString& title, const QString& column)
{
    // The three columns come from one name: "vlServico" gives vlServicoAntigo, vlServico and
    // vlServicoNovo. A column passed here needs both of the suffixed ones beside it.
    return Group{title, Row{money("Antigo", column + "Antigo"), money("Atual", column), money("Novo", column + "Novo"),
                            stretch()}};
}

/// The field can be edited only while the box is ticked, and keeps its value when it is not.
Item dependente(CheckBox* box, QWidget* field)
{
    // Starts disabled because toggled is emitted only when the box changes: a box that is unticked
    // and stays so would never lock its field.
    field->setEnabled(false);
    on(box, &QCheckBox::toggled, [box, field] { field->setEnabled(box->isChecked()); });
    return Group{{}, box, Row{field, stretch()}};
}

} // namespace

TfrmCadServico::TfrmCadServico() : TfrmCad_SPMestreDetalhe("Cadastro de Serviços", "idServico")
{
    setTable("cntServico");
    setRights(102032001, 102032002, 102032005);
    // S, G and C are the aliases in MontaQry. The account table is joined there for the sake of
    // the search by cdConta, as no column of it is listed.
    addSearch(contem("Descrição", "S.dsServico"));
    addSearch(contem("Grupo de Serviços", "G.nmGrupoServico"));
    addSearch(contem("Conta", "C.cdConta"));
    // The list opens with the active services only; MontaQry reads this box each time it builds
    // the query.
    chbSomenteAtivos->setChecked(true);
    Item(chbSomenteAtivos).addTo(searchBar);
    dbg->setColumns({{"dsServico", "Serviço", 350},
                     {"vlServico", "Valor Atual", 70, Format::money},
                     {"nmGrupoServico", "Grupo", 150},
                     {"flAtivo", "Ativo", 50, Format::yesNo},
                     {"flAdministrativo", "Administrativo", 80, Format::yesNo},
                     {"flExequor", "Exequor", 80, Format::yesNo}});

    addPage("Principal", paginaPrincipal());
    addPage("Detalhes", paginaDetalhes());
    addDetailPage("Empresas", PaginasDoServico::empresas(*this));
    addDetailPage("Serviços da Taxa do Exequor", PaginasDoServico::servicosDaTaxa(*this));
    addDetailPage(" Referência - Serviço / Plano", PaginasDoServico::planosDeReferencia(*this));
    addDetailPage("Valores de Migração de Planos", PaginasDoServico::migracoes(*this));
    addDetailPage("Coberturas", PaginasDoServico::coberturas(*this));
    addDetailPage("Sinistro Anexos", PaginasDoServico::documentosObrigatorios(*this));
    addDetailPage("Filiais", PaginasDoServico::filiais(*this));
    // The page of terms gets the same transferencias object that was given to anexo, so both work
    // through one set of transfers.
    addDetailPage("Termo Cancelamento", PaginasDoServico::termosDeCancelamento(*this, transferencias));
    addDetailPage("SVA", PaginasDoServico::itensDeValorAgregado(*this));
    preferredSize = {1280, 0};
}

// The fields of the first page. Those that other methods read or refill are members; the others
// are made here and are reached only through their column names.
Item TfrmCadServico::paginaPrincipal()
{
    cmbGrupo->addButton("Grupos de serviços", [this] { escolheGrupo(); });
    // The tag goes on the button, not on the combo: addButton is the inner call, and its result is
    // what is tagged.
    tagged(direitoAoArquivoDeImpressao,
           cmbArquivoImpressao->addButton("Arquivos de impressão", [this] { escolheArquivoImpressao(); }));
    // The red (1) beside the limit date refers to the red note at the foot of the page, so the two
    // stay or go together.
    return Column{
        Row{share(2, text("Descrição", "dsServico", 100)), share(1, cmbGrupo), sized(20, edtConta)},
        Row{tresValores("Valor do Serviço:", "vlServico"),
            tresValores("Valor por Dependente Adicional:", "vlDependenteAdicional"),
            tresValores("Valor da Taxa de Adesão:", "vlAdesao")},
        Row{edtLimiteValorAntigo, boldLabel("(1)", Qt::red), integer("Qtd. Dependentes", "qtDependentes"),
            integer("Qtd. Dep. Adicionais", "qtDependentesAdicionais"), integer("Idade Limite", "qtIdadeLimite"),
            edtPrioridade, money("Valor do Rateio", "vlRateio"), integer("Parc. bônus Conv.", "qtBonusConvalescente"),
            number("Desconto Conv. Venda(%)", "vlDescontoVendaConvas", 2)},
        Row{cmbServicoRelacionado, cmbArquivoImpressao},
        documentoWord,
        note("(1) Na virada do ano ainda é possível lançar faturas com o valor do ano anterior (campo \"Antigo\"), mas "
             "somente até a data informada em \"Limite Valor Antigo\".",
             Qt::red),
    };
}

// Builds the options from the table above. The two boxes that control another field are made
// apart, because each has to stand over the field it unlocks.
Item TfrmCadServico::paginaDetalhes()
{
    std::vector<QWidget*> boxes;
    for (const Opcao& opcao : opcoes)
        boxes.push_back(hinted(opcao.hint, flag(opcao.caption, opcao.column)));
    QFont negrito;
    negrito.setBold(true);
    // Marks the last option, which is the billing by competence as long as it closes the table.
    // The list must not be empty here.
    boxes.back()->setFont(negrito);

    CheckBox* chbTaxa = hinted("Libera um crédito para a compra de um ou mais serviços funerários",
                               flag("Taxa do Exequor", "flTaxaDoExequor"));
    CheckBox* chbTabela =
        hinted("O serviço aparece na tabela de preços", flag("Exibir na tabela de preços", "flExibirNaTabelaDePreco"));
    return Column{
        boldLabel("Coloque o Mouse sobre a opção desejada para poder ver sua descrição.", Qt::red),
        Table(4, boxes),
        Row{share(1, dependente(chbTaxa, money("Vl. Crédito da Taxa do Exequor:", "vlCreditoTaxaDoExequor"))),
            share(1, dependente(chbTabela, sized(50, anexo)))},
    };
}

// The left join keeps services that have no account in the list, whereas the plain join needs a
// group.
Sql TfrmCadServico::MontaQry(bool PreencherCampos) const
{
    // "where true" lets every later condition begin with "and", whether or not another one
    // precedes it.
    Sql query(R"(select S.idServico, S.dsServico, S.vlServico, S.flAtivo, S.flAdministrativo, S.flExequor,
                        G.nmGrupoServico
                 from cntServico S
                 join cntGrupoServico G on G.idGrupoServico = S.idGrupoServico
                 left join finContaContabil C on C.idConta = S.idConta
                 where true)");
    // With PreencherCampos the box is ignored. Otherwise a service that has just been made
    // inactive could not be found again while "Somente Ativos" is ticked.
    query.addIf(chbSomenteAtivos->isChecked() && !PreencherCampos, "and S.flAtivo");
    return lista(query, PreencherCampos, "S.idServico", "S.dsServico nulls first, S.vlServico nulls first");
}

// Refills the three combos without a choice of its own: the key 0 is passed for group and print
// file, and SetFields loads the real keys afterwards.
void TfrmCadServico::RetornaDados()
{
    MontaGrupoServico(0);
    MontaArquivosImpressao(0);
    MontaServicoRelacionado();
}

void TfrmCadServico::MontaGrupoServico(int idGrupoServico)
{
    cmbGrupo->fill(gruposDeServico())->selectKey(idGrupoServico);
}

void TfrmCadServico::MontaArquivosImpressao(int idArquivoImpressao)
{
    // The numbers in "order by" are positions in the select: first the name, then the id, which
    // settles the order of equal names.
    const Rows arquivos =
        db.query("select idArquivoImpressao, nmArquivoImpressao from cntArquivoImpressao order by 2 nulls first, 1");
    cmbArquivoImpressao->fill(arquivos, "-- NENHUMUM ARQUIVO --")->selectKey(idArquivoImpressao);
}

void TfrmCadServico::MontaServicoRelacionado()
{
    cmbServicoRelacionado->fill(
        db.query("select idServicoRelacionado, nmServicoRelacionado from cntServicoRelacionado order by 2, 1"),
        "--SEM RELAÇÃO");
}

void TfrmCadServico::Limpa()
{
    // Emptied before the inherited clearing, so servico() no longer gives the previous service
    // while that runs.
    registro = {};
    TfrmCad_SP::Limpa();
}

/// The lists are read again, or a group made at another workstation would be saved as the first of the box.
void TfrmCadServico::SetFields()
{
    // S.* brings the columns of both pages. cdConta is added because edtConta stores idConta but
    // shows the code; the left join still finds a service that has no account.
    registro = db.first(R"(select S.*, C.cdConta
                           from cntServico S
                           left join finContaContabil C on C.idConta = S.idConta
                           where S.idServico = ?)",
                        ChaveID);
    // Must come before the loop below: refilling a combo selects key 0 or no key, which would wipe
    // out the choice just loaded from the record.
    RetornaDados();
    for (const QWidget* pagina : masterPanels)
        loadFields(pagina, registro);
}

// The checks run from top to bottom, and each names the field it concerns. Priority accepts both
// ends of its range: 0 and 255 pass, -1 and 256 are refused.
void TfrmCadServico::ValidaCampos()
{
    require(edtLimiteValorAntigo->date().isValid(),
            "Especifique a data até quando o valor do campo 'Valor' será usado.", edtLimiteValorAntigo);
    require(edtConta->key() > 0, "Informe a Conta Contábil.", edtConta);
    require(edtPrioridade->Valor() >= 0 && edtPrioridade->Valor() <= 255, "A Prioridade deve estar entre 0 e 255.",
            edtPrioridade);
}

// Adds to the inherited parameters what the Word document and the price table attachment hold.
// @dtInicioValorNovo goes as null each time, since no field of the two pages supplies it.
Params TfrmCadServico::parametros() const
{
    return TfrmCad_SP::parametros()
        .set(documentoWord->parametros())
        .set(anexo->parametros())
        .set("@dtInicioValorNovo", Null);
}

// An empty record means that nothing was chosen, and the account stays as it was. Otherwise the
// key to save and the code to show are set together.
void TfrmCadServico::escolheConta()
{
    if (const Record conta = Geral.CriaFormSP<TfrmCadContaContabil>())
        edtConta->set(conta.integer("idConta"), conta.text("cdConta"));
}

// The combo is refilled even when no group was chosen, because groups may have been changed in the
// form. With group 7 selected and nothing chosen, 7 is selected again; its key is read before fill
// replaces the rows.
void TfrmCadServico::escolheGrupo()
{
    const Record grupo = Geral.CriaFormSP<TfrmCadGrupoServico>();
    MontaGrupoServico(grupo ? grupo.integer("idGrupoServico") : cmbGrupo->key());
}

// Works as escolheGrupo does: a chosen file becomes the selection, and without one the current key
// survives the refill.
void TfrmCadServico::escolheArquivoImpressao()
{
    const Record arquivo = Geral.CriaFormSP<TfrmCadArquivoImpressao>();
    MontaArquivosImpressao(arquivo ? arquivo.integer("idArquivoImpressao") : cmbArquivoImpressao->key());
}
