#include "catalogue/credits/ufrmDefinirCreditos.h"

namespace {

/// Marks a cell typed or derived since the credits were shown. Only such cells are written: the grid shows two
/// places of the four that a credit keeps, and would round the others.
constexpr int mexida = Qt::UserRole;

void mexe(QTableWidgetItem* celula, const QString& texto)
{
    celula->setText(texto);
    celula->setData(mexida, true);
}

} // namespace

/// Only what is typed in a cell derives others. The table's own signals also fire while stored credits are loaded.
class TfrmDefinirCreditos::Editor : public QStyledItemDelegate {
public:
    explicit Editor(TfrmDefinirCreditos& form) : QStyledItemDelegate(&form), form(form) {}

private:
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override
    {
        auto* edit = new QLineEdit(cell.data().toString(), parent);
        edit->setAlignment(Qt::AlignRight);
        on(edit, &QLineEdit::textEdited,
           [this, edit, row = cell.row(), column = cell.column()] { form.digitou(row, column, edit->text()); });
        return edit;
    }

    // The cell follows the editor key by key, so neither has anything to hand to the other.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex& cell) const override
    {
        later(&form,
              [this, column = cell.column(), text = cell.data().toString()] { form.saiuDaCelula(column, text); });
    }

    TfrmDefinirCreditos& form;
};

TfrmDefinirCreditos::TfrmDefinirCreditos() : TfrmSimples("Definir Valores dos Créditos")
{
    stgCreditos->setItemDelegate(new Editor(*this));
    stgCreditos->setSelectionMode(QAbstractItemView::SingleSelection);
    stgCreditos->setAlternatingRowColors(true);
    stgCreditos->verticalHeader()->setMinimumWidth(250);
    stgCreditos->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 9);
    stgCreditos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Item(label("Plano / Tipo de OS")).fill(stgCreditos->findChild<QAbstractButton*>(), 4);

    rdgValores->setIndex(int(PeriodoDoCredito::novo));
    rdgValores->onChosen([this] { MontaValores(); });
    onKey(edtServico, Qt::Key_Return, [this] { btnLocalizarClick(); });
    pgbProgresso->setTextVisible(false);
    setContents(Column{
        heading("Definir valores dos créditos"),
        Row{edtServico, button("Localizar", "edit-find", [this] { btnLocalizarClick(); }), rdgValores},
        stgCreditos,
        Row{pgbProgresso, lblPercentual, stretch(), button("Definir", "document-save", [this] { btnDefinirClick(); })},
    });
    pgbProgresso->hide();
    lblPercentual->hide();
    preferredSize = {1320, 520};
}

void TfrmDefinirCreditos::FormShow()
{
    MontaTiposOS();
    btnLocalizarClick();
    stgCreditos->setFocus();
}

void TfrmDefinirCreditos::btnLocalizarClick()
{
    MontaServicos();
    MontaValores();
}

void TfrmDefinirCreditos::MontaServicos()
{
    Sql query(R"(select idServico, dsServico, vlServico from cntServico
                 where flAtivo and flAdministrativo and not flTaxaTemporaria)");
    query.addIf(!edtServico->isBlank(), "and dsServico ilike ?", containing(edtServico->text()));
    servicos = db.query(query.add("order by dsServico nulls first, vlServico nulls first, idServico"));

    QStringList titulos;
    for (const Record& servico : servicos)
        titulos << nomeEPreco(servico);
    stgCreditos->setRowCount(0);
    stgCreditos->setRowCount(servicos.size());
    stgCreditos->setVerticalHeaderLabels(titulos);
}

void TfrmDefinirCreditos::MontaTiposOS()
{
    tipos = db.query("select idTipoOS, trim(nmTipoOS) as nmTipoOS from funTipoOS order by 2, 1");
    stgCreditos->setColumnCount(tipos.size());
    stgCreditos->setHorizontalHeaderLabels(tipos.texts("nmTipoOS"));
}

void TfrmDefinirCreditos::MontaValores()
{
    const Rows creditos = db.query(R"(select distinct on (idServico, idTipoOS) idServico, idTipoOS, ? as vlCredito
                                      from funServicoTipoOS
                                      order by idServico, idTipoOS, idServicoTipoOS)",
                                   Sql::name(colunaDoCredito(periodo())));
    QHash<std::pair<int, int>, QString> textos;
    for (const Record& credito : creditos)
        textos[{credito.integer("idServico"), credito.integer("idTipoOS")}] =
            formatNumber(credito.decimal("vlCredito"), 2, true);

    for (const Record& servico : servicos) {
        for (const Record& tipo : tipos) {
            auto* celula = new QTableWidgetItem(textos.value({servico.integer("idServico"), tipo.integer("idTipoOS")}));
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            stgCreditos->setItem(servico.index(), tipo.index(), celula);
        }
    }
}

/// A full credit fills the reduced ones to its right, to the four places that a credit keeps; emptied, it clears them
/// on both sides, the first column excepted.
void TfrmDefinirCreditos::digitou(int linha, int coluna, const QString& texto)
{
    mexe(stgCreditos->item(linha, coluna), texto);
    const std::optional<Decimal> integral = parseNumber(texto);
    const bool vazia = texto.trimmed().isEmpty();
    if (!temCreditoIntegral(nomeDoTipo(coluna)) || (!vazia && !integral))
        return;
    for (int outra = vazia ? 1 : coluna + 1; outra < tipos.size(); ++outra)
        if (const std::optional<Decimal> fracao = fracaoDoCredito(nomeDoTipo(outra)))
            mexe(stgCreditos->item(linha, outra), vazia ? "" : Value(creditoReduzido(*integral, *fracao)).text());
}

/// Not while typing, for "1.250" is no number until it is whole.
void TfrmDefinirCreditos::saiuDaCelula(int coluna, const QString& texto)
{
    if (temCreditoIntegral(nomeDoTipo(coluna)) && !texto.trimmed().isEmpty() && !parseNumber(texto))
        throw Error(QString("\"%1\" não é um número válido.").arg(texto));
}

std::vector<TfrmDefinirCreditos::Celula> TfrmDefinirCreditos::leCelulas()
{
    std::vector<Celula> celulas;
    for (int linha = 0; linha < servicos.size(); ++linha) {
        for (int coluna = 0; coluna < tipos.size(); ++coluna) {
            const QTableWidgetItem* item = stgCreditos->item(linha, coluna);
            if (!item->data(mexida).toBool())
                continue;
            const QString texto = item->text().trimmed();
            celulas.push_back({linha, coluna, parseNumber(texto)});
            if (!texto.isEmpty() && (!celulas.back().valor || !cabeNoCredito(texto)))
                recusa(celulas.back());
        }
    }
    return celulas;
}

void TfrmDefinirCreditos::recusa(const Celula& celula)
{
    stgCreditos->setCurrentCell(celula.linha, celula.coluna);
    throw Refusal("Formato inválido digitado na célula.", Refusal::error, [this] { stgCreditos->setFocus(); });
}

/// Paints without handling events, so that nothing acts on the form or the transaction in mid-run.
void TfrmDefinirCreditos::mostraProgresso(int feitas, int total)
{
    pgbProgresso->setRange(0, std::max(total, 1));
    pgbProgresso->setValue(feitas);
    lblPercentual->setText(
        feitas == 0 ? "0%" : formatNumber(Decimal(100 * feitas).dividedBy(total, 2, Rounding::halfAway), 2) + '%');
    pgbProgresso->show();
    lblPercentual->show();
    layout()->activate();
    lblPercentual->repaint();
}

/// An empty cell writes nothing: credits are deleted only in their registry. Nor does one that nobody touched.
void TfrmDefinirCreditos::btnDefinirClick()
{
    const std::vector<Celula> celulas = leCelulas();
    const int total = int(celulas.size());
    int feitas = 0;
    mostraProgresso(feitas, total);

    Transaction transaction(db);
    // Two users who both found no row for a pair would each insert one.
    db.run("select from cntServico where idServico = any(?) order by idServico for no key update",
           servicos.integers("idServico"));
    for (const Celula& celula : celulas) {
        try {
            if (celula.valor)
                defineCredito(servicos[celula.linha].integer("idServico"), tipos[celula.coluna].integer("idTipoOS"),
                              periodo(), *celula.valor);
        } catch (const ConnectionLost&) {
            throw;
        } catch (const DatabaseError&) {
            recusa(celula);
        }
        mostraProgresso(++feitas, total);
    }
    transaction.commit();

    showInformation("Créditos definidos com sucesso!");
    MontaValores();
}
