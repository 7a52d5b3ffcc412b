#pragma once

class EditorOS;

/// The page of the order's collection notes, and the two contracts that restate its debt.
void instalaCobranca(EditorOS& editor);
