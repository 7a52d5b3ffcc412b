#pragma once

#include "core/forms/ufrmSimples.h"

/// Lets the user pick one of the people that a contract covers.
class TfrmLocalizaCliente : public TfrmSimples {
public:
    explicit TfrmLocalizaCliente(const QString& cdContrato);

    /// The chosen member: idContrato, idPessoa, nmPessoa, isAssociado (the holder), isSegurado, flIncluidoAposAdesao,
    /// idParentesco, dtNascimento, dtFalecimento, flCarenciaVelurna and, of the adhesion to the plan, idRegistro (null
    /// without one), idCarencia and dtCarencia.
    Record qry() const { return lsvClientes->current(); }

private:
    void btnOKClick();

    Grid* lsvClientes = named("lsvClientes", grid());
};
