#include "service_orders/editor/FichaOS.h"

#include "core/forms/versoes.h"
#include "service_orders/certidao.h"
#include "service_orders/chaves.h"
#include "service_orders/components/linhas.h"
#include "service_orders/editor/PaginaObito.h"
#include "service_orders/editor/PaginaPrincipal.h"
#include "service_orders/editor/PaginaSolicitante.h"
#include "service_orders/rules/carencia.h"

namespace {

/// The order's fields that its save writes to its people's own rows.
const QStringList camposDoSolicitante{"cdCPFSolicitante", "cdRGSolicitante", "cdTelefoneSolicitante", "cdFoneSMS"};
const QStringList camposDoFalecido{"dtFalecimento", "dtNascimentoFalecido", "idReligiao", "idProfissao",
                                   "idEstadoCivil", "idTipoAposentadoria",  "nnPeso",     "nnAltura"};

constexpr int parametroDaJanelaDoObito = 9242;

JanelaDoObito leJanelaDoObito()
{
    const Record parametro = LeParametro(parametroDaJanelaDoObito);
    const std::optional<int> antes = parseInteger(parametro.text("vlTexto"));
    require(antes.has_value(), QString("O parâmetro %1 (dias aceitos entre a data da OS e a do falecimento) não está "
                                       "configurado.")
                                   .arg(parametroDaJanelaDoObito));
    return {int(parametro.decimal("vlReal").truncated()), *antes, parametro.integer("vlInteger")};
}

/// An hour has no column of its own.
QString nomeDe(Field* field)
{
    return field->column.isEmpty() ? field->widget()->objectName() : field->column;
}

/// Null for a date or an hour that is none, of which the rules have their own words.
Value digitadoEm(Field* field)
{
    if (const auto* edit = dynamic_cast<DateEdit*>(field))
        return edit->date();
    if (const auto* edit = dynamic_cast<HourEdit*>(field))
        return edit->time();
    return field->value();
}

/// A firm that asks for a funeral, such as an insurer, is one that the branches will deal with again.
void SalvaEmpresaParceira_SolicitantePJ(const Params& os)
{
    const Record firma = db.first(R"(
        select cdCNPJ, nome
        from vwPessoa P, coalesce(nullif(btrim(nmRazaoSocial), ''), nmPessoa) nome
        where idPessoa = ? and not flPessoaFisica
          and not exists (select from funEmpresaParceira E
                          where case when P.cdCNPJ <> '' then E.cdCNPJ = P.cdCNPJ
                                     else same_name(E.nmEmpresaParceira, nome) end))",
                                  os["@idPessoaSolicitante"]);
    if (firma)
        db.call("SPIfunEmpresaParceira", {{"@nmEmpresaParceira", firma["nome"]},
                                          {"@cdCNPJ", firma["cdCNPJ"]},
                                          {"@idLogradouro", os["@idLogradouroSolicitante"]},
                                          {"@nnEndereco", os["@nnEnderecoSolicitante"]},
                                          {"@dsComplemento", os["@dsComplementoEndereco"]}});
}

} // namespace

FichaOS::FichaOS()
    : principal(new PaginaPrincipal(rascunho)),
      solicitante(new PaginaSolicitante(rascunho)),
      obito(new PaginaObito(rascunho))
{
}

void FichaOS::RetornaDados()
{
    std::vector<ListaDeEscolha*> listas;
    for (PaginaMestre* pagina : paginas())
        std::ranges::copy(descendants<ListaDeEscolha>(pagina), std::back_inserter(listas));
    ListaDeEscolha::montaJuntas(listas);
}

void FichaOS::mostra(const Record& os, bool incluindo, bool alterando)
{
    rascunho.comeca(os, incluindo, alterando);
    std::vector<Sql> listas;
    for (const PaginaMestre* pagina : paginas())
        std::ranges::move(pagina->listasDe(os), std::back_inserter(listas));
    const ListasAdiantadas adiantadas(std::move(listas));
    const PessoasDaOS pessoas({os.integer("idPessoaSolicitante"), os.integer("idMaeSolicitante"),
                               os.integer("idPessoaAvalista"), os.integer("idPessoaNFSe")});
    for (PaginaMestre* pagina : paginas())
        pagina->mostra(os);
    pessoasMostradas.clear();
    for (const Field* field : campos()) {
        if (!camposDoSolicitante.contains(field->column) && !camposDoFalecido.contains(field->column))
            continue;
        try {
            pessoasMostradas[field->column] = field->value();
        } catch (const Refusal&) {
            // What the field cannot hold as shown is written as the user leaves it.
        }
    }
    idSolicitanteMostrado = os["idPessoaSolicitante"];
    idFalecidoMostrado = os["idPessoaFalecida"];
}

void FichaOS::viraMembro()
{
    rascunho.flOSDeMembro = true;
    rascunho.virouMembro();
}

std::vector<Field*> FichaOS::campos() const
{
    std::vector<Field*> todos;
    for (const PaginaMestre* pagina : paginas())
        std::ranges::copy(pagina->campos(), std::back_inserter(todos));
    return todos;
}

// The checks --------------------------------------------------------------------------------------------------------

void FichaOS::ValidaCampos()
{
    for (PaginaMestre* pagina : paginas())
        pagina->antesDeGravar();
    for (Field* field : campos())
        field->markCaption(false);

    const Params os = valoresDigitados();
    if (const auto pendencia = primeiraPendencia(os, rascunho.flOSDeMembro ? JanelaDoObito{} : leJanelaDoObito()))
        recusa(*pendencia);
    if (db.exists("select from tbgPessoaFisica where cdCPF = ? and idPessoa <> ?", os["cdCPFSolicitante"],
                  os["idPessoaSolicitante"]))
        recusa({"cdCPFSolicitante", "O CPF informado já pertence a outra pessoa!"});
}

Params FichaOS::valoresDigitados() const
{
    Params os{{"idContrato", rascunho.falecido.idContrato},
              {"flOSDeMembro", rascunho.flOSDeMembro},
              {"flPessoaFisica", rascunho.flPessoaFisica}};
    for (Field* field : campos())
        os.set(nomeDe(field), digitadoEm(field));
    return os;
}

void FichaOS::recusa(const PendenciaOS& pendencia) const
{
    for (Field* field : campos()) {
        if (!pendencia.campo.isEmpty() && nomeDe(field) == pendencia.campo) {
            field->markCaption(true);
            require(false, pendencia.mensagem, field->widget(), pendencia.icon);
        }
    }
    throw Refusal(pendencia.mensagem, pendencia.icon);
}

// The writes --------------------------------------------------------------------------------------------------------

void FichaOS::enviaCertidao() const
{
    if (rascunho.certidao)
        EnviaCertidaoObito(*rascunho.certidao);
}

Params FichaOS::parametros() const
{
    Params os{{"@idStatusOS", StatusOS::Aberta},
              {"@flOSDeMembro", rascunho.flOSDeMembro},
              {"@idContrato", rascunho.falecido.idContrato},
              {"@idServicoUnico", rascunho.idServicoUnicoOS},
              {"@idUsuarioDesconto", Geral.idUsuario},
              {"@idUsuarioConectado", Geral.idUsuario}};
    for (const Field* field : campos())
        if (field->saved && !field->column.isEmpty())
            os.set('@' + field->column, field->value());
    for (const PaginaMestre* pagina : paginas())
        pagina->completa(os);
    return os;
}

int FichaOS::insere() const
{
    Params os = parametros();
    const bool sinistro =
        rascunho.OSAssociado && !rascunho.flOSDeMembro &&
        abreSinistro(rascunho.falecido.idContrato, os["@flTitularFalecido"].flag(), rascunho.idParentescoFalecido);
    os.set({{"@idFilialDestino", rascunho.idFilialDestino},
            {"@idFilialCadastro", Geral.idFilialUsuario},
            {"@idUsuarioCadastro", Geral.idUsuario},
            {"@nmLogin", Geral.nmLogin},
            {"@flOSSinistro", sinistro}});
    travaPessoas(os, false);
    const int idOS = db.call("SPIfunOS", os).integer("@idOS");
    if (rascunho.certidao)
        RegistraCertidao(idOS, *rascunho.certidao);
    SalvaEmpresaParceira_SolicitantePJ(os);
    return idOS;
}

/// The insert writes the particulars of the requester and the deceased, and the update those of a person that it puts
/// in the place of the one shown: under their locks, so that the people's registry altering one of them takes the write
/// for this workstation's. The people shown, whom the update names as stored, its check has locked already.
void FichaOS::travaPessoas(const Params& os, bool soAsTrocadas) const
{
    const struct {
        const char* tabela;
        const char* pessoa;
        Value mostrada;
    } pessoas[] = {{"tbgPessoa", "@idPessoaSolicitante", idSolicitanteMostrado},
                   {"tbgPessoaFisica", "@idPessoaSolicitante", idSolicitanteMostrado},
                   {"tbgPessoaFisica", "@idPessoaFalecida", idFalecidoMostrado}};
    for (const auto& each : pessoas)
        if (os[each.pessoa].integer() > 0 && !(soAsTrocadas && os[each.pessoa].integer() == each.mostrada.integer()))
            travaLinha(linhaGravada(each.tabela, "idPessoa", os[each.pessoa]), "for no key update");
}

/// The particulars of the requester and the deceased that the update writes: those that this window changed, or all of
/// a person that it put in the place of the one shown. So a correction that another window made meanwhile is kept.
QString FichaOS::camposDasPessoasMudados(const Params& os) const
{
    QStringList mudados;
    const auto compara = [&](const QStringList& campos, const QString& pessoa, const Value& mostrada) {
        const bool outra = os[pessoa].integer() != mostrada.integer();
        for (const QString& campo : campos)
            if (outra || !pessoasMostradas.contains(campo) || os['@' + campo] != pessoasMostradas.at(campo))
                mudados << campo;
    };
    compara(camposDoSolicitante, "@idPessoaSolicitante", idSolicitanteMostrado);
    compara(camposDoFalecido, "@idPessoaFalecida", idFalecidoMostrado);
    return ',' + mudados.join(',') + ',';
}

void FichaOS::altera(int idOS) const
{
    Params os = parametros().set("@idOS", idOS).set("@nmUsuarioConectado", Geral.nmLogin);
    // The credit shown was read with the order; its lines may have moved it since.
    if (!rascunho.creditoRecalculado)
        os.set("@vlCredito", Null);
    // The fee credit is the line actions' to write; but what the lines raised came from the fees of the contract that
    // the order leaves. The save's version check has made sure that it is still the one stored.
    if (rascunho.falecido.idContrato != rascunho.idContratoGravado)
        TrocaContratoDaOS(idOS, rascunho.falecido.idContrato);
    os.set("@dsCamposPessoas", camposDasPessoasMudados(os));
    travaPessoas(os, true);
    db.call("SPUfunOS", os);
    if (rascunho.certidao)
        RegistraCertidao(idOS, *rascunho.certidao);
}
