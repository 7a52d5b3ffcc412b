#include "catalogue/credits/ufrmDefinirCreditos.h"

namespace {

/// What a cell showed when the credits were read, and the credit that it stood for, to the four places that a credit
/// keeps; the grid shows two. A cell that shows what it showed then is as it was stored, and is not written.
constexpr int mostrado = Qt::UserRole, guardado = Qt::UserRole + 1;

bool comoFoiMostrada(const QTableWidgetItem* celula)
{
    return celula->text() == celula->data(mostrado).toString();
}

std::optional<Decimal> guardadoNa(const QTableWidgetItem* celula)
{
    const QVariant credito = celula->data(guardado);
    return credito.isValid() ? std::optional(credito.value<Decimal>()) : std::nullopt;
}

/// What the cell says: the stored credit while it shows what it showed, else what was typed or derived in it.
std::optional<Decimal> valorDa(const QTableWidgetItem* celula)
{
    if (comoFoiMostrada(celula) && guardadoNa(celula))
        return guardadoNa(celula);
    return parseNumber(celula->text());
}

/// A derived credit that is what the cell stores shows as it did, and so stays as it is.
void deriva(QTableWidgetItem* celula, std::optional<Decimal> credito)
{
    if (credito && credito == guardadoNa(celula))
        celula->setText(celula->data(mostrado).toString());
    else
        celula->setText(credito ? Value(*credito).text() : QString());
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
    QHash<std::pair<int, int>, Value> guardados;
    for (const Record& credito : creditos)
        guardados[{credito.integer("idServico"), credito.integer("idTipoOS")}] = credito["vlCredito"];

    for (const Record& servico : servicos) {
        for (const Record& tipo : tipos) {
            const auto par = std::pair{servico.integer("idServico"), tipo.integer("idTipoOS")};
            const QString texto = guardados.contains(par) ? formatNumber(guardados[par].decimal(), 2, true) : QString();
            auto* celula = new QTableWidgetItem(texto);
            celula->setData(mostrado, texto);
            if (guardados.contains(par) && !guardados[par].isNull())
                celula->setData(guardado, QVariant::fromValue(guardados[par].decimal()));
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            stgCreditos->setItem(servico.index(), tipo.index(), celula);
        }
    }
}

/// A full credit fills the reduced ones to its right, to the four places that a credit keeps; emptied, it clears them
/// on both sides, the first column excepted.
void TfrmDefinirCreditos::digitou(int linha, int coluna, const QString& texto)
{
    QTableWidgetItem* celula = stgCreditos->item(linha, coluna);
    celula->setText(texto);
    const std::optional<Decimal> integral = valorDa(celula);
    const bool vazia = texto.trimmed().isEmpty();
    if (!temCreditoIntegral(nomeDoTipo(coluna)) || (!vazia && !integral))
        return;
    for (int outra = vazia ? 1 : coluna + 1; outra < tipos.size(); ++outra)
        if (const std::optional<Decimal> fracao = fracaoDoCredito(nomeDoTipo(outra)))
            deriva(stgCreditos->item(linha, outra),
                   vazia ? std::nullopt : std::optional(creditoReduzido(*integral, *fracao)));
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
            if (comoFoiMostrada(item))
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

/// An empty cell writes nothing: credits are deleted only in their registry. Nor does one that shows what it showed.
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
    // What was written is what the cells now store, should the grid not be read again.
    for (const Celula& celula : celulas) {
        if (!celula.valor)
            continue;
        QTableWidgetItem* item = stgCreditos->item(celula.linha, celula.coluna);
        item->setData(mostrado, item->text());
        item->setData(guardado, QVariant::fromValue(*celula.valor));
    }

    showInformation("Créditos definidos com sucesso!");
    guardedAfterCommit([this] { MontaValores(); }, "Os créditos foram definidos.", "atualizar a tela");
}
