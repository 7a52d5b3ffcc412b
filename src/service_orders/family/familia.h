#pragma once

class EditorOS;

/// What concerns the deceased and the family rather than the bill: the last wishes, the obituary and the wake's
/// messages.
void instalaFamilia(EditorOS& editor);
