#pragma once

// What a payer must have given before being billed. Check both before the transaction opens.

/// Gives the postal code as it is when it has its eight digits. Otherwise it says so, asks for the street's code and
/// gives that; cancelling ends the action.
QString ExigeCEPDeCobranca(int idLogradouro, const QString& cdCEP);

/// The same, for the code that the street has now. True when the user gave it: it is stored then, and what the caller
/// does next comes after that write.
bool ExigeCEPDeCobranca(int idLogradouro);

/// Ends the action with the message of the payer's kind unless the CPF, or the CNPJ, is valid.
void ExigeDocumentoDeCobranca(bool flPessoaFisica, const QString& cdCPFCNPJ, const QString& semCPF,
                              const QString& semCNPJ);
