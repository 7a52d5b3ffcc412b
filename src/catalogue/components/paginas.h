#pragma once

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/ufrmHistoricoComponente.h"

/// The detail pages of the component registry.
namespace PaginasDoComponente {

DetailPage* subComponentes(const TfrmCad_SP& cadastro);
DetailPage* descontos(const TfrmCad_SP& cadastro);
DetailPage* segundosComponentes(const TfrmCad_SP& cadastro);
DetailPage* descontosDeParceiros(const TfrmCad_SP& cadastro);
DetailPage* imagens(const TfrmCad_SP& cadastro);

} // namespace PaginasDoComponente

/// A list whose every change is told in the component's history.
class VinculosDoComponente : public PaginaDeVinculos {
protected:
    VinculosDoComponente(const TfrmCad_SP& cadastro, const QString& chave)
        : PaginaDeVinculos(cadastro, chave, "Incluir", "Excluir")
    {
    }

    /// "EXCLUSÃO DESCONTO: Plano Ouro | Associado | 10"
    void registra(const QString& oQue, const QStringList& partes) const
    {
        GravaHistoricoComponente(dono(), oQue + ": " + partes.join(" | "));
    }

    virtual void registraExclusao(const Record& vinculo) const = 0;

private:
    void exclui(const Record& vinculo) override
    {
        PaginaDeVinculos::exclui(vinculo);
        registraExclusao(vinculo);
    }
};
