#pragma once

/// Dissatisfaction with one of the first three questions, or something to improve. The grade plays no part.
bool haReclamacao(const std::array<bool, 3>& satisfeito, bool melhorar);

/// The name with which an operator introduces themselves: its first two words.
QString nomeCurto(const QString& nome);

/// "123-Maria da Silva.pdf". Nothing in the name can lead out of its folder.
QString nomeDoRelatorio(int idOS, QString Cliente);
