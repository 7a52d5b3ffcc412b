#pragma once

class EditorOS;
class PaginaComponentes;

/// The printed order and the attendance sheet in the editor's print menu. The sheet sets apart the lines that are
/// ticked on the components page.
void instalaImpressao(EditorOS& editor, PaginaComponentes& componentes);
/// The wake's QR code and the deceased's bracelet.
void instalaEtiquetasDoVelorio(EditorOS& editor);
