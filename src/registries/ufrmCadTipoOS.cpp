#include "registries/ufrmCadTipoOS.h"

#include "core/forms/marcados.h"

TfrmCadTipoOS::Faixa::Faixa(const char* firstColumn, const char* lastColumn)
    : de(text("De", firstColumn, 6)->digitsOnly()->nullWhenBlank()),
      ate(text("Até", lastColumn, 6)->digitsOnly()->nullWhenBlank())
{
}

void TfrmCadTipoOS::Faixa::valida() const
{
    require(de->isBlank() == ate->isBlank(), "Informe o primeiro e o último dia da faixa, ou nenhum dos dois.",
            de->isBlank() ? de : ate);
    require(de->text().toInt() <= ate->text().toInt(), "O último dia da faixa não pode ser menor que o primeiro.", ate);
}

TfrmCadTipoOS::TfrmCadTipoOS() : TfrmCad_SP("Cadastro de Tipos de OS", "idTipoOS")
{
    setTable("funTipoOS");
    setRights(direitoDeEditar, direitoDeEditar, direitoDeEditar);
    addSearch(contem("Nome", "nmTipoOS"));
    dbg->setColumns({{"nmTipoOS", "Tipo de OS", 300},
                     {"prcTaxaPercentual", "Taxa (%)", 80, Format::money},
                     {"flAssociado", "Associado", 80, Format::yesNo},
                     {"flDesativado", "Desativado", 80, Format::yesNo}});
    edtTaxa->setToolTip("A parte concedida da diferença entre dois planos, quando o contrato mudou de plano.");
    setFields(Column{
        Row{edtNome, edtTaxa, chkAssociado, flag("Desativado", "flDesativado")},
        Row{Group{"Dias de adesão", Row{carencia.de, carencia.ate, stretch()}},
            Group{"Dias de adesão, com carência de 180 dias", Row{carencia180.de, carencia180.ate, stretch()}}},
        lstEmpresas,
    });
}

Sql TfrmCadTipoOS::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select *, prcTaxa * 100 as prcTaxaPercentual from funTipoOS where true"), PreencherCampos,
                 "idTipoOS", "nmTipoOS");
}

void TfrmCadTipoOS::RetornaDados()
{
    lstEmpresas->fill(db.query("select idEmpresa, nmRazaoSocial from tbgEmpresa order by nmRazaoSocial"));
}

void TfrmCadTipoOS::Limpa()
{
    TfrmCad_SP::Limpa();
    empresasMostradas.clear();
    lstEmpresas->checkAll(Op == TOperacao::i);
}

void TfrmCadTipoOS::SetFields()
{
    RetornaDados();
    TfrmCad_SP::SetFields();
    empresasMostradas =
        db.query("select idEmpresa from funTipoOSEmpresa where idTipoOS = ?", ChaveID).integers("idEmpresa");
    lstEmpresas->setChecked(empresasMostradas);
}

void TfrmCadTipoOS::ValidaCampos()
{
    require(!edtNome->isBlank(), "Informe o nome do tipo de OS.", edtNome);
    require(edtTaxa->Valor() >= 0 && edtTaxa->Valor() <= 100, "A taxa deve estar entre 0 e 100%.", edtTaxa);
    carencia.valida();
    carencia180.valida();
}

Params TfrmCadTipoOS::parametros() const
{
    return TfrmCad_SP::parametros().set("@prcTaxa", Decimal(1).percent(edtTaxa->Valor()));
}

void TfrmCadTipoOS::SetInsert()
{
    TfrmCad_SP::SetInsert();
    gravaEmpresas();
}

void TfrmCadTipoOS::SetUpdate()
{
    exigeMarcaDasOS();
    TfrmCad_SP::SetUpdate();
    gravaEmpresas();
}

/// The flag made what the type's orders hold: the fee credit of their lines, the limits of their slips, and that their
/// deceased is a member of their contract. So it stays while an order has the type. The type is locked before the
/// orders are counted, so that one being saved under it meanwhile is counted once it is committed.
void TfrmCadTipoOS::exigeMarcaDasOS()
{
    const Record tipo = db.first("select flAssociado from funTipoOS where idTipoOS = ? for update", ChaveID);
    if (!tipo || tipo.flag("flAssociado") == chkAssociado->isChecked())
        return;
    const int ordens = db.value("select count(*) from funOS where idTipoOS = ?", ChaveID).integer();
    require(ordens == 0,
            QString("A marca \"Associado\" deste tipo de OS não pode mudar: %1 deste tipo, e o crédito de taxas e "
                    "os boletos delas seguiram essa marca. Para as próximas OS, cadastre um novo tipo.")
                .arg(ordens == 1 ? QString("1 OS é") : QString("%1 OS são").arg(ordens)),
            chkAssociado);
}

/// What the clerk ticked and unticked since the type was shown; a company that another workstation gave the type or
/// took from it meanwhile stays as it left it.
void TfrmCadTipoOS::gravaEmpresas()
{
    static const Vinculos empresas{.tabela = "funTipoOSEmpresa",
                                   .colunaDoDono = "idTipoOS",
                                   .colunaDoMembro = "idEmpresa",
                                   .inclusao = "SPIfunTipoOSEmpresa",
                                   .exclusao = "SPDfunTipoOSEmpresaPorEmpresa"};
    gravaMarcados(empresas.de(linhaGravada("funTipoOS", "idTipoOS", ChaveID), ChaveID), empresasMostradas,
                  lstEmpresas->checkedKeys());
}
