#pragma once

class EditorOS;

/// "Alterar o Status da OS" and "Histórico".
void instalaStatusEHistorico(EditorOS& editor);
