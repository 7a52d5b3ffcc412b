#pragma once

class EditorOS;

/// The page "Parcelas", the invoice history, and the printing of slips, receipts and the trade bill.
void instalaParcelas(EditorOS& editor);
