-- Texts -------------------------------------------------------------------------------------------

-- The digits of a text.
create or replace function fnRetornanumeros(typed text) returns text
language sql immutable parallel safe
return regexp_replace(typed, '\D', '', 'g');

-- 000.000.000-00. Like the two masks below, it hands back as it came a text with another number of digits.
create or replace function formatarCPF(cpf text) returns text
language sql immutable parallel safe
return case length(fnRetornanumeros(cpf))
    when 11 then regexp_replace(fnRetornanumeros(cpf), '(...)(...)(...)(..)', '\1.\2.\3-\4')
    else cpf end;

-- 00.000.000/0000-00
create or replace function formatarCNPJ(cnpj text) returns text
language sql immutable parallel safe
return case length(fnRetornanumeros(cnpj))
    when 14 then regexp_replace(fnRetornanumeros(cnpj), '(..)(...)(...)(....)(..)', '\1.\2.\3/\4-\5')
    else cnpj end;

-- (00) 00000-0000, or (00) 0000-0000 for a number without the ninth digit.
create or replace function formatarCelular(phone text) returns text
language sql immutable parallel safe
-- Only a number alone is laid out: a text with words beside the number ("neta, 85 98888-1111") stays as typed.
return case when phone ~ '^[0-9 ()+.-]*$' and length(fnRetornanumeros(phone)) in (10, 11)
    then regexp_replace(fnRetornanumeros(phone), '^(..)(.*)(....)$', '(\1) \2-\3')
    else phone end;

-- 1 to 999 in words.
create or replace function hundreds_in_words(n integer) returns text
language sql immutable strict parallel safe
return case when n = 100 then 'cem' else concat_ws(' e ',
    ('{cento,duzentos,trezentos,quatrocentos,quinhentos,seiscentos,setecentos,oitocentos,novecentos}'::text[])[n / 100],
    ('{null,vinte,trinta,quarenta,cinquenta,sessenta,setenta,oitenta,noventa}'::text[])[n % 100 / 10],
    ('{um,dois,três,quatro,cinco,seis,sete,oito,nove,dez,onze,doze,treze,quatorze,quinze,dezesseis,dezessete,
       dezoito,dezenove}'::text[])[case when n % 100 < 20 then n % 100 else n % 10 end]) end;

-- A whole number, from 1 to under a thousand trillion, in words.
create or replace function number_in_words(n bigint) returns text
language plpgsql immutable strict parallel safe as $$
declare
    one constant text[] := '{mil,um milhão,um bilhão,um trilhão}';
    many constant text[] := '{mil,milhões,bilhões,trilhões}';
    words text;
    unit bigint;
    part integer;
    joint text;
begin
    for magnitude in reverse 4..0 loop
        unit := 1000::numeric ^ magnitude;
        part := n / unit % 1000;
        continue when part = 0;
        -- "e" comes only before the last group, and only when that group is one word's worth or under a hundred:
        -- "mil e cem" and "mil e vinte e um", but "mil duzentos e trinta".
        joint := case when n % unit = 0 and (part < 100 or part % 100 = 0) then ' e ' else ' ' end;
        words := concat_ws(joint, words, case when part = 1 and magnitude > 0 then one[magnitude]
                                              else concat_ws(' ', hundreds_in_words(part), many[magnitude]) end);
    end loop;
    return words;
end $$;

-- An amount of money in words, as receipts and contracts state it.
create or replace function NExtenso(amount numeric) returns text
language plpgsql immutable strict parallel safe as $$
declare
    total constant bigint := round(abs(amount) * 100);
    reais constant bigint := total / 100;
    centavos constant bigint := total % 100;
begin
    if total = 0 then
        return 'zero reais';
    end if;
    return case when amount < 0 then 'menos ' else '' end || concat_ws(' e ',
        number_in_words(reais) || case when reais = 1 then ' real'
                                       when reais % 1000000 = 0 then ' de reais'
                                       else ' reais' end,
        number_in_words(centavos) || case when centavos = 1 then ' centavo' else ' centavos' end);
end $$;

-- The name by which some receipts ask for NExtenso.
create or replace function Extenso(amount numeric) returns text
language sql immutable parallel safe
return NExtenso(amount);

-- Dates -------------------------------------------------------------------------------------------

-- "5 de março de 2024", whatever the server's locale.
create or replace function fnRetornaDataComNomeDoMes(day timestamp) returns text
language sql immutable parallel safe
return extract(day from day)::text || ' de '
    || ('{janeiro,fevereiro,março,abril,maio,junho,julho,agosto,setembro,outubro,novembro,dezembro}'::text[])
           [extract(month from day)]
    || ' de ' || extract(year from day)::text;

-- Age in whole years. It turns at the start of the birthday, whatever the hour of birth.
create or replace function fnCalculaIdade(birth timestamp, day timestamp) returns integer
language sql immutable parallel safe
return extract(year from age(date_trunc('day', day), date_trunc('day', birth)))::integer;

-- "26 hora(s) e 5 minuto(s)", with a minus sign in front when the end comes first.
create or replace function fnCalculaDuracao(since timestamp, until timestamp) returns text
language sql immutable parallel safe
return case when minutes_between(since, until) < 0 then '-' else '' end
    || (abs(minutes_between(since, until)) / 60)::text || ' hora(s) e '
    || (abs(minutes_between(since, until)) % 60)::text || ' minuto(s)';

-- A number of minutes as "2 hora(s) e 5 minuto(s)". Both parts truncate toward zero, so -125 minutes read
-- "-2 hora(s) e -5 minuto(s)"; no minutes give no text.
create or replace function fnDuracaoMinutos(minutes integer) returns text
language sql immutable parallel safe
return (minutes / 60)::text || ' hora(s) e ' || (minutes % 60)::text || ' minuto(s)';

-- People and places -------------------------------------------------------------------------------

-- One row per person or firm. Whoever has a social name is called by it.
-- A search by name is quick only while this expression is the very one that tbgPessoa has an index on.
create or replace view vwPessoa as
select P.idPessoa, coalesce(nullif(P.dsNomeSocial, ''), P.nmPessoa) as nmPessoa,
       P.nmPessoa as nmPessoaOriginal, P.dsNomeSocial, P.flPessoaFisica, P.cdTelefones, P.cdFoneSMS, P.dsEmail,
       F.cdCPF, F.cdRG, F.dtNascimento, F.dtFalecimento, J.cdCNPJ, J.nmRazaoSocial
from tbgPessoa P
left join tbgPessoaFisica F on F.idPessoa = P.idPessoa
left join tbgPessoaJuridica J on J.idPessoa = P.idPessoa;

-- One row per street, with all that lies around it.
create or replace view vwEndereco as
select L.idLogradouro, L.nmLogradouro, regexp_replace(L.cdCEP, '^(\d{5})(\d{3})$', '\1-\2') as cdCEP,
       B.idBairro, B.nmBairro, D.idDistrito, D.nmDistrito,
       C.idCidade, C.nmCidade, C.nmCidade || ' - ' || E.sgEstado as nmCidadeUF,
       E.idEstado, E.sgEstado, E.nmEstado, R.idRegiao, R.nmRegiao,
       DC.nmCidade as CidadeDistrito, DE.nmEstado as EstadoDistrito, DE.sgEstado as SiglaEstadoDistrito
from tbgLogradouro L
left join tbgBairro B on B.idBairro = L.idBairro
left join tbgCidade C on C.idCidade = B.idCidade
left join tbgEstado E on E.idEstado = C.idEstado
left join tbgRegiao R on R.idRegiao = E.idRegiao
left join tbgDistrito D on D.idDistrito = B.idDistrito
left join tbgCidade DC on DC.idCidade = D.idCidade
left join tbgEstado DE on DE.idEstado = DC.idEstado;

-- Users -------------------------------------------------------------------------------------------

-- One row per user, active or not, with the user's own branch. Usuario is the caption in lists.
create or replace view vwUsuario as
select U.idPessoa as idUsuario, U.idPessoa, P.nmPessoa as nmUsuario, P.nmPessoa as Usuario, U.nmLogin,
       U.dtInativo, U.flPagamento, U.idFilial, F.nmFilial, F.idFilialAdministrativa, A.nmFilialAdministrativa,
       F.idRegional, F.idEmpresa, F.idCoordenador
from segUsuario U
join vwPessoa P on P.idPessoa = U.idPessoa
join tbgFilial F on F.idFilial = U.idFilial
join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa;

-- The branches that each user may see.
create or replace view fidUsuarioFilial as
select idUsuario, idFilial from segVisibilidadeFilial;

-- The same pairs, with the branch's place in the organisation.
create or replace view vwVisibilidadeFilialUsuario as
select V.idUsuario,
       E.idEmpresa, E.nmRazaoSocial, E.flDesativado as flEmpresaDesativada,
       R.idRegional, R.nmRegional, R.flDesativada as flRegionalDesativada,
       A.idFilialAdministrativa, A.nmFilialAdministrativa, A.flDesativada as flFilialAdministrativaDesativada,
       F.idFilial, F.nmFilial, F.flDesativada as flFilialDesativada
from segVisibilidadeFilial V
join tbgFilial F on F.idFilial = V.idFilial
join tbgEmpresa E on E.idEmpresa = F.idEmpresa
join tbgRegional R on R.idRegional = F.idRegional
join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa;
