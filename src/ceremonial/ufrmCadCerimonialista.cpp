/*
 * Keeps who delivers ceremonials and in which function; a person may have one record for each
 * function. The person comes from the TfrmCadPessoaFisica form and the function from a combo. The
 * active flag is shown reversed: MontaQry derives flDesativado for the box, and parametros turns
 * it back into @flAtivo.
 */
#include "ceremonial/ufrmCadCerimonialista.h"

#include "registries/ufrmCadPessoaFisica.h"

TfrmCadCerimonialista::TfrmCadCerimonialista() : TfrmCad_SP("Cadastro de Cerimonialista ", "idCerimonialista")
{
    setTable("cerCerimonialista");
    addSearch(contem("Nome", "P.nmPessoa"));
    addSearch(contem("Função", "F.nmTipoFuncao"));
    // An equality, unlike the other searches: the CPF must be typed whole and as it is stored.
    addSearch({"CPF", [](const QString& typed) { return Sql("P.cdCPF = ?", typed.trimmed()); }});
    dbg->setColumns({{"nmPessoa", "Nome", 250},
                     {"cdCPF", "CPF", 100},
                     {"nmTipoFuncao", "Função", 200},
                     {"flAtivo", "Ativo", 80, Format::yesNo}});
    setFields(Column{tagged(direitoDeEscolherPessoa, EdtPessoa), Row{cmbTipoFuncao, chkDesativado}});
}

Sql TfrmCadCerimonialista::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select C.*, not C.flAtivo as flDesativado, P.nmPessoa, P.cdCPF, F.nmTipoFuncao
        from cerCerimonialista C
        join cerTipoFuncao F on F.idTipoFuncao = C.idTipoFuncao
        join vwPessoa P on P.idPessoa = C.idPessoa
        where true)");
    return lista(select, PreencherCampos, "C.idCerimonialista", "P.nmPessoa", 0).add("limit 20");
}

void TfrmCadCerimonialista::RetornaDados()
{
    cmbTipoFuncao->fill(db.query("select idTipoFuncao, nmTipoFuncao from cerTipoFuncao order by 1"),
                        "--ESCOLHA UMA FUNÇÃO");
}

void TfrmCadCerimonialista::escolhePessoa()
{
    TfrmCadPessoaFisica pessoas;
    pessoas.flCPFObrigatorio = true;
    // An update starts the person form from the current person, an insert from 0. An empty record
    // leaves the field as it was.
    if (const Record pessoa = pessoas.EscolheAPartirDe(Op == TOperacao::u ? EdtPessoa->key() : 0))
        EdtPessoa->set(pessoa.integer("idPessoa"), pessoa.text("nmPessoa"));
}

void TfrmCadCerimonialista::ValidaCampos()
{
    require(EdtPessoa->key() > 0, "Selecione uma Pessoa!", EdtPessoa);
    require(cmbTipoFuncao->key() > 0, "Selecione a Função!", cmbTipoFuncao);
    // ChaveID leaves the record itself out, so saving it unchanged is not taken for a duplicate.
    require(
        !db.exists("select from cerCerimonialista where idPessoa = ? and idTipoFuncao = ? and idCerimonialista <> ?",
                   EdtPessoa->key(), cmbTipoFuncao->key(), ChaveID),
        "Já existe um Cadastro para Pessoa Selecionada na Função Informada!", cmbTipoFuncao);
}

Params TfrmCadCerimonialista::parametros() const
{
    return TfrmCad_SP::parametros().set("@flAtivo", !chkDesativado->isChecked());
}
