/*
 * Prints the partner firms, filtered by region, state, city and name, with bank data for permitted
 * users. The region drives the state and city lists, which stay empty until it is chosen. Each
 * preview calls MontaRelatorio, which decides once whether bank data is shown and applies that to
 * both the query and the layout.
 */
#include "reports/operational/partners/ufrmImpEmpresasParceiras.h"

namespace {

/// Bank data of the partner firms.
constexpr int DadosBancarios = 113052340;

/// A list that stays empty until a region is chosen.
class ComboDaRegiao : public ComboFilter {
public:
    ComboDaRegiao(const QString& caption, const QString& catchAll, const FilterList& source, const ComboFilter* regiao)
        : ComboFilter(caption, catchAll, source), regiao(regiao)
    {
    }

private:
    // With no region the list is filled from a set that has the columns but no rows; otherwise the
    // base class handles the rows as usual.
    void offer(const Rows& rows) override
    {
        if (regiao->keys().isEmpty())
            fill(Rows(rows.columns()));
        else
            ComboFilter::offer(rows);
    }

    // Read again at each offer, so the region's combo must live as long as this one.
    const ComboFilter* regiao;
};

} // namespace

// The region's combo is created by its initialiser in the class and is declared before the other
// two, so it already exists when passed here. Moving it below them would pass an uninitialised
// pointer.
TfrmImpEmpresasParceiras::TfrmImpEmpresasParceiras()
    : TfrmRelatorio("Impressão de Empresas Parceiras"),
      cmbEstado(new ComboDaRegiao("Estado", "-- Todos os Estados --",
                                  FilterList{Sql("select idEstado, sgEstado || ' - ' || nmEstado as nmEstado "
                                                 "from tbgEstado where true"),
                                             Sql("sgEstado")},
                                  cmbRegiao)),
      cmbCidade(new ComboDaRegiao("Cidade", "-- Todas as Cidades --",
                                  {Sql("select C.idCidade, C.nmCidade from tbgCidade C "
                                       "join tbgEstado E on E.idEstado = C.idEstado where true")},
                                  cmbRegiao))
{
    // The cities follow the region only: choosing a state leaves them as they are.
    cmbEstado->follows(cmbRegiao, "idRegiao");
    cmbCidade->follows(cmbRegiao, "E.idRegiao");
    setFilters(Column{cmbRegiao, cmbEstado, cmbCidade, edtNmEmpresa, chkdadosBancario});
    preferredSize = {420, 260};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpEmpresasParceiras::FormShow()
{
    TfrmRelatorio::FormShow();
    // Each showing starts with the bank data unticked, and the box can be ticked only with the
    // permission.
    chkdadosBancario->setChecked(false);
    chkdadosBancario->setEnabled(Geral.Permitido(DadosBancarios));
    cmbRegiao->setFocus();
}

bool TfrmImpEmpresasParceiras::mostraBanco() const
{
    // The permission is asked again when the report is built, so a ticked box is not enough by
    // itself.
    return chkdadosBancario->isChecked() && Geral.Permitido(DadosBancarios);
}

/// The bank columns are read only for a user who may see them and asked to. A firm whose street is not in the
/// registry of addresses is left out.
Report TfrmImpEmpresasParceiras::MontaRelatorio() const
{
    const bool banco = mostraBanco();
    // The bank columns are spliced in as SQL text, empty when not wanted. The left join keeps
    // firms that have no bank, and "where true" lets every filter add its own "and".
    const Sql query =
        Sql(R"(
        select P.idParceira, P.idLogradouro, E.idCidade, P.nmEmpresaParceira, P.cdTelefones, P.cdEmail, P.dsComplemento,
               P.nnEndereco, E.nmLogradouro, E.nmBairro, E.cdCEP, E.nmCidadeUF, formatarCNPJ(P.cdCNPJ) as cdCNPJ ?
        from funEmpresaParceira P
        join vwEndereco E on E.idLogradouro = P.idLogradouro
        left join funBanco B on B.idBanco = P.idBanco
        where true)",
            Sql(banco ? ", B.nmBanco, P.cdAgencia, P.cdConta, P.cdDigito, P.cdOP" : ""))
            .add(cmbRegiao->where("E.idRegiao"))
            .add(cmbEstado->where("E.idEstado"))
            .add(cmbCidade->where("E.idCidade"))
            .addIf(!edtNmEmpresa->isBlank(), "and P.nmEmpresaParceira ilike ?", containing(edtNmEmpresa->text()))
            .add("order by E.nmRegiao, E.nmEstado, E.nmCidade, P.nmEmpresaParceira");
    Report relatorio = CriaRelatorio("EmpresaParceira.fr3");
    relatorio.data("Relatorio", db.query(query));
    // These objects show the optional columns, so they are hidden whenever the query did not
    // select them.
    for (const char* objeto : {"mBanco", "mAgencia", "mOP", "mConta", "mDigito"})
        relatorio.object(objeto).setVisible(banco);
    return relatorio.set("Cidade", "Cidade: " + cmbCidade->currentText());
}
