#pragma once

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/services/ufrmCadServico.h"

/// A list of links of the service registry, which may look at the whole of the service.
class VinculosDoServico : public PaginaDeVinculos {
protected:
    using PaginaDeVinculos::PaginaDeVinculos;

    const Record& servico() const { return static_cast<const TfrmCadServico&>(cadastro).servico(); }
};

namespace PaginasDoServico {

// Where it is sold, and what is sold inside it: paginasDeVenda.cpp
DetailPage* empresas(const TfrmCadServico& cadastro);
DetailPage* filiais(const TfrmCadServico& cadastro);
DetailPage* itensDeValorAgregado(const TfrmCadServico& cadastro);

// How it stands to other services: paginasDePlano.cpp
DetailPage* servicosDaTaxa(const TfrmCadServico& cadastro);
DetailPage* planosDeReferencia(const TfrmCadServico& cadastro);
DetailPage* migracoes(const TfrmCadServico& cadastro);

// What a claim pays and asks for: paginasDeSinistro.cpp
DetailPage* coberturas(const TfrmCadServico& cadastro);
DetailPage* documentosObrigatorios(const TfrmCadServico& cadastro);

// paginaDeTermos.cpp
DetailPage* termosDeCancelamento(const TfrmCadServico& cadastro, Transferencias& transferencias);

} // namespace PaginasDoServico
