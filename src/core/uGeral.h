#pragma once

#include "core/uDM.h"
#include "platform/values/IniFile.h"
#include "platform/values/dates.h"
#include "platform/values/formats.h"
#include "platform/values/texts.h"

class TfrmCarregando;
class TfrmSimples;

/// A named connection of the settings file.
struct TConexao {
    QString NomeDaConexao, Servidor, Database;
};

/// Who is working, where and with which rights, and the helpers that every form calls.
class TGeral {
public:
    QString nmSistema, Versao, Copyright;
    QColor CorSistema;
    IniFile Ini;
    TConexao Conexao;

    /// The user's person key.
    int idUsuario = 0;
    QString nmLogin, Nome;
    /// The branch of the login.
    int idFilialUsuario = 0;
    QString nmFilial;
    /// The user's key in the payroll; 0 for someone who is not an active employee.
    int idFuncionarioLogado = 0;
    QSet<int> Permissoes, Negacoes;
    /// The key chosen in the last lookup.
    QString Coringa;

    // Login, rights and time: uGeralAcesso.cpp

    /// The settings file that EXEQUOR_CONFIG names, else the user's own, else the machine's; with none, the user's.
    static QString ArquivoDeConfiguracoes();
    std::vector<TConexao> Conexoes() const;
    /// Why `Conexoes` offers none: the file cannot be read, is nowhere, or names no connection.
    QString SemConexoes() const;
    void Conecta(const TConexao& conexao);
    /// Raises a Refusal unless the user may enter that branch (0 for their own) with that password.
    void Autentica(const QString& login, const QString& senha, int idFilial);
    /// Granted and not denied. Code 0 is free.
    bool Permitido(int codigo) const;
    /// Disables, for good, each control and action of the form whose `tagged` code the user does not hold.
    void DesabilitaOperacoes(QWidget* form) const;

    /// Now, asked of the server.
    QDateTime DataServidor();
    /// Now without asking: the server's last answer, moved on by the time since. For presetting filters.
    QDateTime dtServidor() const { return serverTime.addMSecs(sinceServerTime.elapsed()); }

    // Windows: uGeralJanelas.cpp

    static void MSG_OK(const QString& Texto, bool IconeDeErro);
    static bool MSG_SIM_NAO(const QString& Texto);
    /// The loading window stays until the result goes out of scope or is reset.
    [[nodiscard]] static std::shared_ptr<TfrmCarregando> MSG_Carregando(const QString& PStr);
    /// Asks for a text in a mask of 9s ("99/99/9999"; "" for none). Nothing when cancelled or left blank.
    static std::optional<QString> InputComMascara(const QString& Titulo, const QString& Mensagem, const QString& Mask);
    /// Asks for a text. Nothing when cancelled; an empty text when confirmed blank. A `grava` runs on OK, and when it
    /// refuses the box stays open with the text.
    static std::optional<QString> InputBox(const QString& Titulo, const QString& Mensagem,
                                           const std::function<void(const QString&)>& grava = {});
    /// The first column of the query is the key and the others are shown. No rows when cancelled.
    static std::vector<Record> EscolherItensDoListView(const QString& Caption, const QString& Mensagem,
                                                       const QStringList& Colunas, const QList<int>& LarguraColunas,
                                                       const Sql& Select, bool ExibirCheckboxes = true);

    /// Opens a form inside the main window, or brings forward the one of that class that is open.
    template <class Form>
    static Form& CriaForm()
    {
        return static_cast<Form&>(abreJanela(typeid(Form), [] { return std::make_unique<Form>(); }));
    }
    /// The same, with `prepara` run on a new form before it is shown.
    template <class Form>
    static Form& CriaForm(const std::function<void(Form&)>& prepara)
    {
        return static_cast<Form&>(abreJanela(typeid(Form), [&prepara] {
            auto form = std::make_unique<Form>();
            prepara(*form);
            return form;
        }));
    }
    /// Opens a registry as a lookup and gives the chosen row; the empty record when cancelled.
    template <class Form>
    static Record CriaFormSP(bool Consulta = false)
    {
        Form form;
        form.Consulta = Consulta;
        return form.Escolhe();
    }

    // Texts and documents: uGeralTextos.cpp

    /// Pads to `Qtd` characters, on the right when `Direita`, and cuts off what is beyond them.
    static QString CompletaString(const QString& texto, int Qtd, QChar Caractere, bool Direita);
    static QString RetornaNumeros(const QString& Texto) { return digitsOf(Texto); }
    /// Null for 0 and for a blank text; other texts trimmed.
    static Value RetornaNulo(const Value& Valor);
    /// To US-ASCII; each character that has no plain form becomes one "?".
    static QString RemoveAcento(const QString& pText);
    static QString TrocaCaracterEspecial(QString Texto, bool SubstituirCaracteresEspeciais);
    static QString CRC16CCITT(const QString& texto);
    static bool ValidaData(const QString& Data, bool DataObrigatoria);
    static bool ValidaHora(const QString& Hora, bool HoraObrigatoria);
    /// These two ignore the mask.
    static bool ValidaCPF(const QString& cpf);
    static bool ValidaCNPJ(const QString& cnpj);
    static bool ValidaEmail(const QString& email);

    // Files: uGeralArquivos.cpp

    /// -1 when there is no such file.
    static qint64 TamanhoDoArquivo(const QString& fileName);
    static QString FormatarTamanhoDeArquivo(qint64 bytes);
    /// Writes the statement and its values to the trace folder, when there is one, and hands it back.
    const Sql& SalvaTextoSQL(const Sql& QRY, const QString& NomeArquivo,
                             const QString& DiretorioAlternativo = {}) const;

private:
    static TfrmSimples& abreJanela(const std::type_info& type,
                                   const std::function<std::unique_ptr<TfrmSimples>()>& make);

    QDateTime serverTime;
    QElapsedTimer sinceServerTime;
};

/// TGeral with this program's identity.
class TLocal : public TGeral {
public:
    TLocal();
};

extern TLocal Geral;

/// In lower-case hexadecimal.
QString GeraMD5(const QByteArray& bytes);

/// Gives a control or an action its rights code; see TGeral::DesabilitaOperacoes.
template <class T>
T* tagged(int Tag, T* control)
{
    control->setProperty("Tag", Tag);
    return control;
}
