/*
 * Checks an order before it is saved and reports one problem at a time. Each group function turns
 * the order's values into a list of rules, and primeiraPendencia joins the lists that apply and
 * returns the first rule that fails. The order of the lists, and of the rules within them,
 * therefore decides which message the user sees. The functions only read the values they are given
 * and keep nothing between calls.
 */
#include "service_orders/rules/validacao.h"

#include "core/uGeral.h"
#include "service_orders/chaves.h"

namespace {

struct Regra {
    // Also the key under which the value is looked up when falha is absent.
    QString campo, mensagem;
    /// Without it, the rule is that the field must be filled in.
    std::optional<bool> falha = {};
    // Rules carry the information icon unless they are built with comErro.
    Refusal::Icon icon = Refusal::information;
};

using Regras = QList<Regra>;

const QString confiraAData = "\rVerifique se a data é válida.";
const QString confiraAHora = "\rVerifique se a hora é válida.";

QString obrigatorio(const QString& caption)
{
    return QString("O Campo '%1' é obrigatório!").arg(caption);
}

// Leaves falha empty, so it suits only rules that require a field to be filled in.
Regra comErro(const QString& campo, const QString& mensagem)
{
    return {campo, mensagem, {}, Refusal::error};
}

Regras daOrdem(const Params& os)
{
    // A rule with falha set replaces the plain test for null, which lets a field be required in
    // some cases only: idIntermediador just with flOsForaAtuacao, dsJustificativa just for a
    // donation.
    return {
        {"dtOS", obrigatorio("Data desta OS") + confiraAData},
        {"hhOS", obrigatorio("Hora desta OS") + confiraAHora},
        {"flNaoExibirObtuario", obrigatorio("OS  - Exibir Obtuário") +
                                    "\rVerifique com o Cliente a Opção Desejada\rMarque uma das duas opções."},
        {"flAtendimentoPorTelefone", obrigatorio("Tipo de Atendimento") + "\rMarque uma das duas opções."},
        {"idIntermediador", "Informe o Intermediador da OS",
         os["flOsForaAtuacao"].flag() && os["idIntermediador"].isNull()},
        {"dsJustificativa", "O Campo 'Justificativa' é obrigatório para doação!",
         os["idTipoOS"].integer() == TipoOS::Doacao && os["dsJustificativa"].isNull()},
        {"idPessoaSolicitante", obrigatorio("Nome do Solicitante")},
        {"idPessoaNFSe", obrigatorio("Nome do Destinatário")},
        {"idLogradouroNFSe", obrigatorio("Endereço Destinatário")},
        {"nnEnderecoNFSe", obrigatorio("Número do Destinatário")},
    };
}

Regras doObito(const Params& os, const JanelaDoObito& janela)
{
    // These dates are compared while the list is being built, even if one is blank. The rules that
    // require dtOS and dtFalecimento stand ahead of the comparisons, so a blank date is reported
    // as missing and not as out of range.
    const QDate obito = os["dtFalecimento"].date(), ordem = os["dtOS"].date();
    const QDate ultimoDia = ordem.addDays(janela.depois);
    // The limit day itself is accepted: for an order of 20 March and 5 days, a death on 15 March
    // passes and one on 14 March fails. With vale false the rule stays in the list but cannot
    // fail.
    const auto naoAntesDe = [&](int dias, bool vale) {
        const QDate limite = ordem.addDays(-dias);
        return Regra{"dtFalecimento",
                     "O Campo 'Data do Falecimento' está acima da Data Limite Retroativo!\rData Limite: " +
                         formatDate(limite),
                     vale && obito < limite};
    };
    // Outside the area both retroactive windows apply, so the narrower one decides: with 30 and 10
    // days, a death 12 days before the order is refused.
    return {
        {"dtFalecimento", obrigatorio("Data do Falecimento") + confiraAData},
        {"hhFalecimento", obrigatorio("Hora do Falecimento") + confiraAHora},
        {"dtFalecimento",
         "O Campo 'Data do Falecimento' está acima da Data Limite!\rData Limite: " + formatDate(ultimoDia),
         obito > ultimoDia},
        naoAntesDe(janela.antes, true),
        naoAntesDe(janela.antesForaDaArea, os["flOsForaAtuacao"].flag()),
        {"nnPeso", obrigatorio("Peso"), os["nnPeso"].decimal() <= 0},
        {"nnAltura", obrigatorio("Altura"), os["nnAltura"].decimal() <= 0},
        {"nnPeso", "Informe o Peso em quilos.", os["nnPeso"].decimal() >= 1000},
        {"nnAltura", "Informe a Altura em metros.", os["nnAltura"].decimal() >= 1000},
        {"idReligiao", obrigatorio("Religião")},
        {"idCausaMorte", obrigatorio("Causa Morte")},
        {"idProfissao", obrigatorio("Profissão")},
        {"idEstadoCivil", obrigatorio("Estado Cívil")},
        {"dtNascimentoFalecido", obrigatorio("Data de Nascimento") + confiraAData},
        {"dsLocalFalecimento", obrigatorio("Endereço onde se Encontra o Corpo")},
        {"idEstadoCorpo", obrigatorio("Estado onde se Encontra o Corpo")},
        {"idCidadeCorpo", obrigatorio("Cidade onde se Encontra o Corpo")},
        {"idTipoAposentadoria", obrigatorio("Tipo de Aposentadoria")},
    };
}

Regras daPessoaFisica(const Params& os)
{
    const QString telefone = os["cdTelefoneSolicitante"].text();
    // The rule for a missing CPF precedes the one for an invalid CPF, so a blank field gets the
    // message that it is required.
    return {
        {"idMaeSolicitante", obrigatorio("Nome da Mãe do Solicitante")},
        {"cdCPFSolicitante", "O CPF do Solicitante é Obrigatório!"},
        {"cdCPFSolicitante", "O CPF informado é inválido!", !TGeral::ValidaCPF(os["cdCPFSolicitante"].text())},
        {"cdRGSolicitante", "O RG do Solicitante é Obrigatório!"},
        {"cdTelefoneSolicitante", "O Telefone do Solicitante é Obrigatório!",
         digitsOf(telefone).isEmpty() && telefone.size() < 10},
        {"cdFoneSMS", "O Celular Contato do Solicitante é Obrigatório!"},
    };
}

Regras dosEnvolvidos(const Params& os)
{
    // The contract number is demanded only of an associate, and it is idContrato that is tested
    // while cdContrato is named as the field at fault. The person is required for an order with
    // flOSDeMembro too; only the caption changes.
    return {
        comErro("idLogradouroSolicitante", "ERRO: É obrigatório a escolha do Logradouro do endereço do solicitante."),
        comErro("nnEnderecoSolicitante", "ERRO: É obrigatório o número Logradouro do endereço do solicitante."),
        comErro("dsComplementoEndereco", "ERRO: É obrigatório o Complemento Logradouro do endereço do solicitante."),
        comErro("nmContato1", "ERRO: É obrigatório Informar o Nome de 1 Acompanhante."),
        comErro("cdTelefoneContato1", "ERRO: É obrigatório Informar o Telefone de 1 Acompanhante."),
        {"cdContrato", "Como esta OS é de associado, você deve digitar o número do contrato.",
         os["flAssociado"].flag() && os["idContrato"].integer() < 1},
        {"idPessoaFalecida", obrigatorio(os["flOSDeMembro"].flag() ? "Nome da Pessoa" : "Nome do Falecido")},
    };
}

Regras doSepultamento(const Params& os)
{
    // These apply to every order, with or without flOSDeMembro; only nmMembroCorpo depends on that
    // flag.
    return {
        {"idLogradouroVelorio", obrigatorio("Logradouro do Velório")},
        {"nnEnderecoVelorio", obrigatorio("Número do Velório")},
        {"dsComplementoVelorio", obrigatorio("Complemento do Velório")},
        {"dsLocalVelorio", obrigatorio("Ponto de Referência do Velório")},
        {"nmMembroCorpo", obrigatorio("Membro do corpo"), os["flOSDeMembro"].flag() && os["nmMembroCorpo"].isNull()},
        comErro("idCemiterio", "ERRO: É obrigatório a escolha do 'Cemitério' do Sepultamento."),
        {"dtSepultamento", "ERRO: É obrigatório uma data válida para o campo 'Data do Sepultamento' !"},
        {"hhSepultamento", "ERRO: É obrigatório uma hora válida para o Campo 'Hora do Sepultamento'!"},
    };
}

Regras VerificaPessoasRepetidas(const Params& os)
{
    // Two blank fields do not count as the same person. Without the null test, an order with
    // neither a guarantor nor a deceased chosen could be told that they are the same.
    const auto mesma = [&](const char* uma, const char* outra) { return !os[uma].isNull() && os[uma] == os[outra]; };
    // No single field is at fault in a pair, so campo is empty. Such rules must set falha
    // themselves, since there is no value to test for null.
    return {
        {{}, "O solicitante deve ser diferente do falecido.", mesma("idPessoaSolicitante", "idPessoaFalecida")},
        {{}, "O avalista deve ser diferente do falecido.", mesma("idPessoaAvalista", "idPessoaFalecida")},
        {{},
         "O solicitante deve ser diferente da mãe do solicitante.",
         mesma("idPessoaSolicitante", "idMaeSolicitante")},
        {{}, "O solicitante deve ser diferente do avalista.", mesma("idPessoaSolicitante", "idPessoaAvalista")},
    };
}

} // namespace

std::optional<PendenciaOS> primeiraPendencia(const Params& os, const JanelaDoObito& janela)
{
    // The order's own data come first, so that a missing dtOS is reported before the rules that
    // count days from it.
    Regras regras = daOrdem(os);
    // An order with flOSDeMembro skips everything about the death, including the date windows,
    // weight and height.
    if (!os["flOSDeMembro"].flag())
        regras << doObito(os, janela);
    // The mother's name, CPF, RG and telephones are asked only of a natural person.
    if (os["flPessoaFisica"].flag())
        regras << daPessoaFisica(os);
    // Repeated people are checked last, once the required names are known to be filled in.
    regras << dosEnvolvidos(os) << doSepultamento(os) << VerificaPessoasRepetidas(os);

    // A set falha decides alone, even when it is false and the field is blank. The argument of
    // value_or is evaluated in either case, so os is also indexed with the empty campo of the
    // rules on repeated people.
    for (const Regra& regra : regras)
        if (regra.falha.value_or(os[regra.campo].isNull()))
            return PendenciaOS{regra.campo, regra.mensagem, regra.icon};
    return {};
}
