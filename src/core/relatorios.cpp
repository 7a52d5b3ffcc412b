/*
 * Starts reports and sheets with the values and look they share, largely taken from `Geral`. The
 * cell writers each put one styled cell at a given line and column. `AddTabelaExcel` combines them
 * into a whole table and returns where it ended, so that the caller can go on below it.
 */
#include "core/relatorios.h"

#include "core/uGeral.h"

namespace {

/// Without blanks and control characters at either end.
QString aparado(QStringView texto)
{
    // Every character up to code 32 goes, tabs and line breaks included; a no-break space (160)
    // stays.
    while (!texto.isEmpty() && texto.front() <= u' ')
        texto = texto.sliced(1);
    while (!texto.isEmpty() && texto.back() <= u' ')
        texto.chop(1);
    return texto.toString();
}

} // namespace

Report CriaRelatorio(const QString& modelo)
{
    Report report(modelo);
    report.set("Aplicacao", Geral.nmSistema + " - Versão " + Geral.Versao)
        .set("Copyright", Geral.Copyright)
        .set("Usuario", Geral.Nome)
        .set("Emissao", Geral.dtServidor());
    return report;
}

Report CriaDocumento(const QString& modelo)
{
    Report report(modelo);
    report.set("Usuario", Geral.Nome).set("Emissao", Geral.dtServidor());
    return report;
}

Sheet& CriaPlanilha(Workbook& pasta, const QString& nome, const QString& titulo)
{
    Sheet& planilha = pasta.addSheet(nome);
    planilha.font = "Tahoma";
    planilha.align = Qt::AlignLeft;
    if (!titulo.isEmpty())
        planilha.write(1, 1, titulo, {.size = 14, .bold = true});
    return planilha;
}

void AddLegendaExcel(Sheet& Planilha, int Linha, int Coluna, const QString& Texto)
{
    Planilha.write(Linha, Coluna, Texto, {.size = 10, .bold = true});
}

void AddCabecalhoExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, CellStyle estilo)
{
    estilo.bold = true;
    if (estilo.size == 0)
        estilo.size = 10;
    // A colour or a fill of the caller's turns off both defaults, so a style with only a fill
    // keeps its text colour unset.
    if (!estilo.color.isValid() && !estilo.fill.isValid()) {
        estilo.color = Qt::white;
        estilo.fill = Geral.CorSistema;
    }
    Planilha.write(Linha, Coluna, Conteudo, estilo);
}

void AddConteudoExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, const QString& formato,
                      Qt::Alignment alinhamento)
{
    const QColor stripe = Linha % 2 == 0 ? QColor(215, 217, 219) : QColor(Qt::white);
    Planilha.write(Linha, Coluna, Conteudo, {.size = 9, .fill = stripe, .format = formato, .align = alinhamento});
}

void AddRodapeExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, const CellStyle& estilo)
{
    AddCabecalhoExcel(Planilha, Linha, Coluna, Conteudo, estilo);
}

int AddTabelaExcel(Sheet& Planilha, int Linha, const Rows& rows, const std::vector<ColunaExcel>& colunas, int Coluna)
{
    std::vector<int> fields;
    for (const ColunaExcel& coluna : colunas) {
        fields.push_back(rows.indexOf(coluna.campo));
        // `fields` already counts this column, hence the -1: from `Coluna` 1, the first title
        // lands on 1 + 0.
        AddCabecalhoExcel(Planilha, Linha, Coluna - 1 + int(fields.size()), coluna.titulo);
    }
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < std::ssize(colunas); ++column) {
            // `valor` wins over the field, whose index then goes unused.
            const Value value = colunas[column].valor ? colunas[column].valor(rows[row]) : rows.at(row, fields[column]);
            // Only texts are trimmed; other values keep their type for the format.
            AddConteudoExcel(Planilha, Linha + 1 + row, Coluna + column,
                             value.type() == Value::Type::text ? aparado(value.text()) : value,
                             colunas[column].formato);
        }
    }
    return Linha + rows.size();
}
