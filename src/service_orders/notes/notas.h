#pragma once

class EditorOS;

/// The observations of the first page and of "Detalhamento", and the page of praise, complaints and the order's
/// questionnaire.
void instalaNotas(EditorOS& editor);
