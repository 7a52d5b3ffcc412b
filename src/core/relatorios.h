#pragma once

// Reports and spreadsheets in this program's name and colours.

#include "platform/report/Report.h"
#include "platform/sheet/Workbook.h"

/// A template of "Relatorios" with `Aplicacao`, `Copyright`, `Usuario` and `Emissao` set.
Report CriaRelatorio(const QString& modelo);
/// A paper for the family or the customer, which carries the firm and not the program: only `Usuario` and `Emissao`.
Report CriaDocumento(const QString& modelo);

/// A sheet in Tahoma, aligned to the left, with the title (if any) in its first cell.
Sheet& CriaPlanilha(Workbook& pasta, const QString& nome, const QString& titulo = {});

/// A line that tells a filter, in bold.
void AddLegendaExcel(Sheet& Planilha, int Linha, int Coluna, const QString& Texto);
/// A column title: bold, and white on the program's colour unless `estilo` has a colour of its own.
void AddCabecalhoExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, CellStyle estilo = {});
/// A data cell, on the stripe of its row. The format is one of SheetFormat.
void AddConteudoExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, const QString& formato = {},
                      Qt::Alignment alinhamento = {});
/// A total, which looks like a column title.
void AddRodapeExcel(Sheet& Planilha, int Linha, int Coluna, const CellContent& Conteudo, const CellStyle& estilo = {});

struct ColunaExcel {
    QString campo, titulo, formato = {};
    /// The cell's value made from its row, in place of the field's, as when a text is laid out.
    std::function<Value(const Record&)> valor = {};
};

/// Column titles on `Linha` from `Coluna` and, under them, the rows with their texts trimmed. Gives the last line
/// written.
int AddTabelaExcel(Sheet& Planilha, int Linha, const Rows& rows, const std::vector<ColunaExcel>& colunas,
                   int Coluna = 1);
