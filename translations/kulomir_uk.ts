<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>Kulomir</name>
    <message>
        <source>Kulomir 1D</source>
        <translation>Kulomir 1D</translation>
    </message>
    <message>
        <source>Menu główne</source>
        <translation>Головне меню</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Okno pomiarów: pęd, energia, zdarzenia, tempo i krok</source>
        <translation>Вікно вимірювань: імпульс, енергія, події, темп і крок</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Prędkości początkowe</source>
        <translation>Початкові швидкості</translation>
    </message>
    <message>
        <source>Nagłówek grupy prędkości początkowych obu kul</source>
        <translation>Заголовок групи початкових швидкостей обох куль</translation>
    </message>
    <message>
        <source>Masy</source>
        <translation>Маси</translation>
    </message>
    <message>
        <source>Nagłówek grupy mas obu kul</source>
        <translation>Заголовок групи мас обох куль</translation>
    </message>
    <message>
        <source>Współczynnik restytucji</source>
        <translation>Коефіцієнт відновлення</translation>
    </message>
    <message>
        <source>Nagłówek wyboru współczynnika restytucji</source>
        <translation>Заголовок вибору коефіцієнта відновлення</translation>
    </message>
    <message>
        <source>v1  = </source>
        <translation>v1  = </translation>
    </message>
    <message>
        <source>Opis wartości prędkości początkowej kuli 1</source>
        <translation>Підпис значення початкової швидкості кулі 1</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 1 ustawiona suwakiem</source>
        <translation>Початкова швидкість кулі 1, задана повзунком</translation>
    </message>
    <message>
        <source>v2 =</source>
        <translation>v2 =</translation>
    </message>
    <message>
        <source>Opis wartości prędkości początkowej kuli 2</source>
        <translation>Підпис значення початкової швидкості кулі 2</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 2 ustawiona suwakiem</source>
        <translation>Початкова швидкість кулі 2, задана повзунком</translation>
    </message>
    <message>
        <source>m1 = </source>
        <translation>m1 = </translation>
    </message>
    <message>
        <source>Opis wartości masy kuli 1</source>
        <translation>Підпис значення маси кулі 1</translation>
    </message>
    <message>
        <source>Masa kuli 1 ustawiona suwakiem</source>
        <translation>Маса кулі 1, задана повзунком</translation>
    </message>
    <message>
        <source>m2 =</source>
        <translation>m2 =</translation>
    </message>
    <message>
        <source>Opis wartości masy kuli 2</source>
        <translation>Підпис значення маси кулі 2</translation>
    </message>
    <message>
        <source>Masa kuli 2 ustawiona suwakiem</source>
        <translation>Маса кулі 2, задана повзунком</translation>
    </message>
    <message>
        <source>Kula 1</source>
        <translation>Куля 1</translation>
    </message>
    <message>
        <source>Czerwony znak kuli 1</source>
        <translation>Червона позначка кулі 1</translation>
    </message>
    <message>
        <source>Kula 2</source>
        <translation>Куля 2</translation>
    </message>
    <message>
        <source>Niebieski znak kuli 2</source>
        <translation>Синя позначка кулі 2</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 1</source>
        <translation>Початкова швидкість кулі 1</translation>
    </message>
    <message>
        <source>Prędkość czerwonej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo</source>
        <translation>Швидкість червоної кулі до зіткнення, від -6 до 6; додатна праворуч</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 2</source>
        <translation>Початкова швидкість кулі 2</translation>
    </message>
    <message>
        <source>Prędkość niebieskiej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo</source>
        <translation>Швидкість синьої кулі до зіткнення, від -6 до 6; додатна праворуч</translation>
    </message>
    <message>
        <source>Masa kuli 1</source>
        <translation>Маса кулі 1</translation>
    </message>
    <message>
        <source>Masa czerwonej kuli, od 1 do 5; większa masa to większa kula</source>
        <translation>Маса червоної кулі, від 1 до 5; більша маса — більша куля</translation>
    </message>
    <message>
        <source>Masa kuli 2</source>
        <translation>Маса кулі 2</translation>
    </message>
    <message>
        <source>Masa niebieskiej kuli, od 1 do 5; większa masa to większa kula</source>
        <translation>Маса синьої кулі, від 1 до 5; більша маса — більша куля</translation>
    </message>
    <message>
        <source>Współczynnik restytucji zderzenia kul: 0, 0.25, 0.5, 0.75 lub 1</source>
        <translation>Коефіцієнт відновлення під час зіткнення куль: 0, 0.25, 0.5, 0.75 або 1</translation>
    </message>
    <message>
        <source>Animacja zderzenia</source>
        <translation>Анімація зіткнення</translation>
    </message>
    <message>
        <source>Stan programu</source>
        <translation>Стан програми</translation>
    </message>
    <message>
        <source>Ustaw parametry i nasiśnij Start</source>
        <translation>Встановіть параметри й натисніть Старт</translation>
    </message>
    <message>
        <source>Aby zmienić parametry najpierw &quot;Wyczyść&quot; wykres</source>
        <translation>Щоб змінити параметри, натисніть «Очистити»</translation>
    </message>
    <message>
        <source>Ustaw parametry i nasiśnij &quot;Start&quot;</source>
        <translation>Встановіть параметри й натисніть «Старт»</translation>
    </message>
    <message>
        <source>Kula 1: v = %1; kula 2: v = %2</source>
        <translation>Куля 1: v = %1; куля 2: v = %2</translation>
    </message>
    <message>
        <source>Program Kulomir 1D został zakończony.</source>
        <translation>Програму Kulomir 1D завершено.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Запустити знову</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Pęd</source>
        <translation>Імпульс</translation>
    </message>
    <message>
        <source>Pęd kuli 1</source>
        <translation>Імпульс кулі 1</translation>
    </message>
    <message>
        <source>Pęd kuli 2</source>
        <translation>Імпульс кулі 2</translation>
    </message>
    <message>
        <source>Pęd układu</source>
        <translation>Імпульс системи</translation>
    </message>
    <message>
        <source>Energia kinetyczna</source>
        <translation>Кінетична енергія</translation>
    </message>
    <message>
        <source>Energia kinetyczna kuli 1</source>
        <translation>Кінетична енергія кулі 1</translation>
    </message>
    <message>
        <source>Energia kinetyczna kuli 2</source>
        <translation>Кінетична енергія кулі 2</translation>
    </message>
    <message>
        <source>Energia kinetyczna układu</source>
        <translation>Кінетична енергія системи</translation>
    </message>
    <message>
        <source>kula 1</source>
        <translation>куля 1</translation>
    </message>
    <message>
        <source>kula 2</source>
        <translation>куля 2</translation>
    </message>
    <message>
        <source>układ</source>
        <translation>система</translation>
    </message>
    <message>
        <source>Jednostki</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>&amp;Темп:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>&amp;Krok</source>
        <translation>&amp;Крок</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Jeden takt animacji</source>
        <translation>Один такт анімації</translation>
    </message>
    <message>
        <source>&amp;Zatrzymaj przy zderzeniu</source>
        <translation>&amp;Зупинити під час зіткнення</translation>
    </message>
    <message>
        <source>Zatrzymaj przy zderzeniu</source>
        <translation>Зупинити під час зіткнення</translation>
    </message>
    <message>
        <source>Animacja staje w chwili zderzenia kul</source>
        <translation>Анімація зупиняється в мить зіткнення куль</translation>
    </message>
    <message>
        <source>Środek &amp;masy</source>
        <translation>Центр &amp;мас</translation>
    </message>
    <message>
        <source>Środek masy</source>
        <translation>Центр мас</translation>
    </message>
    <message>
        <source>Znacznik środka masy kul na rysunku</source>
        <translation>Позначка центра мас куль на рисунку</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>K&amp;opiuj</source>
        <translation>К&amp;опіювати</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Kopiuje tabelę zdarzeń do schowka</source>
        <translation>Копіює таблицю подій у буфер обміну</translation>
    </message>
    <message>
        <source>Zapi&amp;sz CSV...</source>
        <translation>Збере&amp;гти CSV...</translation>
    </message>
    <message>
        <source>Zapisz CSV</source>
        <translation>Зберегти CSV</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Такт</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>e zmierzone</source>
        <translation>e виміряний</translation>
    </message>
    <message>
        <source>zderzenie</source>
        <translation>зіткнення</translation>
    </message>
    <message>
        <source>Tabela zdarzeń jest w schowku.</source>
        <translation>Таблицю подій скопійовано в буфер обміну.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować tabeli do schowka.</source>
        <translation>Не вдалося скопіювати таблицю в буфер обміну.</translation>
    </message>
    <message>
        <source>zdarzenia.csv</source>
        <translation>події.csv</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Не вдалося зберегти файл %1: %2</translation>
    </message>
    <message>
        <source>Błąd programu: %1</source>
        <translation>Помилка програми: %1</translation>
    </message>
    <message>
        <source>Tabela jest pełna (%1 zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.</source>
        <translation>Таблиця заповнена (%1 подій): наступні події не записуються, анімація триває.</translation>
    </message>
    <message>
        <source>FIZYKA</source>
        <translation>ФІЗИКА</translation>
    </message>
    <message>
        <source>Kulomir 1</source>
        <translation>Kulomir 1</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>© Autor programu</source>
        <translation>© Автор програми</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Перейти на вебсторінку</translation>
    </message>
    <message>
        <source>Warunki korzystania</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Warunki korzystania: </source>
        <translation>Умови використання: </translation>
    </message>
    <message>
        <source>Kulomir 1 (dalej program) należy do Autora programu. </source>
        <translation>Kulomir 1 (далі програма) належить Авторові програми. </translation>
    </message>
    <message>
        <source>Program jest darmowy (freeware). </source>
        <translation>Програма безкоштовна (freeware). </translation>
    </message>
    <message>
        <source>Wolno go używać i kopiować w celach dydaktycznych. </source>
        <translation>Її можна використовувати й копіювати для навчання. </translation>
    </message>
    <message>
        <source>Program jest udostępniany bez żadnej gwarancji. </source>
        <translation>Програма надається без жодних гарантій. </translation>
    </message>
    <message>
        <source>Autor nie odpowiada za skutki używania programu. </source>
        <translation>Автор не відповідає за наслідки її використання. </translation>
    </message>
    <message>
        <source>Sprzedaż programu jest zabroniona. </source>
        <translation>Продаж програми заборонено. </translation>
    </message>
    <message>
        <source>Program wolno rozpowszechniać tylko bez zmian. </source>
        <translation>Програму можна поширювати лише без змін. </translation>
    </message>
    <message>
        <source>Nie wolno usuwać z programu nazwiska autora. </source>
        <translation>Не можна вилучати з програми ім’я автора. </translation>
    </message>
    <message>
        <source>Używanie programu oznacza zgodę na te warunki.</source>
        <translation>Використання програми означає згоду з цими умовами.</translation>
    </message>
    <message>
        <source>Termin </source>
        <translation>Термін </translation>
    </message>
    <message>
        <source>zderzenia </source>
        <translation>зіткнення </translation>
    </message>
    <message>
        <source>obejmuje w fizyce szeroką klasę zjawisk. </source>
        <translation>охоплює у фізиці широкий клас явищ. </translation>
    </message>
    <message>
        <source>Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych </source>
        <translation>До цієї категорії належать, наприклад, зіткнення більярдних куль </translation>
    </message>
    <message>
        <source>czy uderzenia piłki o ścianę. </source>
        <translation>чи удари м’яча об стіну. </translation>
    </message>
    <message>
        <source>Cechą charakterystyczną tych wszystkich zjawisk jest występowanie </source>
        <translation>Характерною рисою всіх цих явищ є дія </translation>
    </message>
    <message>
        <source>sił impulsowych, to jest sił działających przez bardzo krótki czas. </source>
        <translation>ударних сил, тобто сил, які діють протягом дуже короткого часу. </translation>
    </message>
    <message>
        <source>Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć </source>
        <translation>Саме через короткий час дії ми, як правило, не можемо виміряти </translation>
    </message>
    <message>
        <source>sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona </source>
        <translation>сили, що діють під час зіткнення. Проте ми знаємо, що мають виконуватися </translation>
    </message>
    <message>
        <source>zasada zachowania pędu oraz zasada zachowania energii całkowitej. </source>
        <translation>закон збереження імпульсу та закон збереження повної енергії. </translation>
    </message>
    <message>
        <source>Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te </source>
        <translation>Тому, навіть не знаючи подробиць взаємодії, можна, застосувавши ці </translation>
    </message>
    <message>
        <source>zasady, przewidzieć wynik zderzenia.</source>
        <translation>закони, передбачити результат зіткнення.</translation>
    </message>
    <message>
        <source>Program pozwala prześledzić wynik zderzenia dwu kul </source>
        <translation>Програма дає змогу простежити результат зіткнення двох куль, </translation>
    </message>
    <message>
        <source>poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne </source>
        <translation>що рухаються вздовж прямої, яка сполучає їхні центри (центральні, </translation>
    </message>
    <message>
        <source>- jednowymiarowe.) W programie, za pomocą odpowiednich </source>
        <translation>тобто одновимірні, зіткнення). У програмі за допомогою відповідних </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>повзунків </translation>
    </message>
    <message>
        <source>można zmieniać </source>
        <translation>можна змінювати </translation>
    </message>
    <message>
        <source>zarówno </source>
        <translation>як </translation>
    </message>
    <message>
        <source>prędkości początkowe obu kul jak i ich masy.</source>
        <translation>початкові швидкості обох куль, так і їхні маси.</translation>
    </message>
    <message>
        <source>Można też zmieniać </source>
        <translation>Можна також змінювати </translation>
    </message>
    <message>
        <source> współczynnik restytucji. </source>
        <translation>коефіцієнт відновлення. </translation>
    </message>
    <message>
        <source>Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał </source>
        <translation>Це емпіричний параметр, що дорівнює відношенню швидкості віддалення тіл </translation>
    </message>
    <message>
        <source> po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten </source>
        <translation>після зіткнення до швидкості їх зближення перед ним. Для пружних зіткнень цей параметр </translation>
    </message>
    <message>
        <source>przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. </source>
        <translation>дорівнює 1, а для абсолютно непружних зіткнень — 0. </translation>
    </message>
    <message>
        <source>Polecenie </source>
        <translation>Команда </translation>
    </message>
    <message>
        <source>Start, </source>
        <translation>Старт </translation>
    </message>
    <message>
        <source>uruchamia program, a polecenie </source>
        <translation>запускає програму, а команда </translation>
    </message>
    <message>
        <source>Stop </source>
        <translation>Стоп </translation>
    </message>
    <message>
        <source>pozwala zatrzymać program w dowolnej chwili. </source>
        <translation>дає змогу зупинити її будь-якої миті. </translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Старт </translation>
    </message>
    <message>
        <source>ponownie uruchamia animację. </source>
        <translation>знову запускає анімацію. </translation>
    </message>
    <message>
        <source>Wyczyść </source>
        <translation>Очистити </translation>
    </message>
    <message>
        <source>resetuje program do sytuacji początkowej. </source>
        <translation>повертає програму до початкового стану. </translation>
    </message>
    <message>
        <source>Więcej na temat zderzen możesz dowiedzieć się </source>
        <translation>Більше про зіткнення можна дізнатися </translation>
    </message>
    <message>
        <source>z wykładu 10 w notatkach autora do wykładów z fizyki, dostępnych na stronie internetowej </source>
        <translation>з лекції 10 авторського конспекту лекцій з фізики, доступного на вебсторінці </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Bez ścian</source>
        <translation>&amp;Без стін</translation>
    </message>
    <message>
        <source>Bez ścian</source>
        <translation>Без стін</translation>
    </message>
    <message>
        <source>Kule mijają miejsca ścian i opuszczają rysunek, a pęd układu się nie zmienia; wybór przed startem</source>
        <translation>Стін немає: кулі залишають рисунок, а імпульс системи не змінюється; вибір перед стартом</translation>
    </message>
    <message>
        <source>ściana: Δp = %1</source>
        <translation>стіна: Δp = %1</translation>
    </message>
    <message>
        <source>Zapisuje tabelę zdarzeń do pliku CSV, który otworzy arkusz kalkulacyjny</source>
        <translation>Зберігає таблицю подій у файл CSV, який відкриє електронна таблиця</translation>
    </message>
    <message>
        <source>v1 przed [j.v.]</source>
        <translation>v1 до [од.&#xa0;v]</translation>
    </message>
    <message>
        <source>v2 przed [j.v.]</source>
        <translation>v2 до [од.&#xa0;v]</translation>
    </message>
    <message>
        <source>v1 po [j.v.]</source>
        <translation>v1 після [од.&#xa0;v]</translation>
    </message>
    <message>
        <source>v2 po [j.v.]</source>
        <translation>v2 після [од.&#xa0;v]</translation>
    </message>
    <message>
        <source>p przed [j.p.]</source>
        <translation>p до [од.&#xa0;p]</translation>
    </message>
    <message>
        <source>p po [j.p.]</source>
        <translation>p після [од.&#xa0;p]</translation>
    </message>
    <message>
        <source>E przed [j.E.]</source>
        <translation>E до [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>E po [j.E.]</source>
        <translation>E після [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>Δp od ściany [j.p.]</source>
        <translation>Δp від стіни [од.&#xa0;p]</translation>
    </message>
    <message>
        <source>Kulomir 1D: zderzenie centralne dwóch kul</source>
        <translation>Kulomir 1D: центральне зіткнення двох куль</translation>
    </message>
    <message>
        <source>v1 = %1, v2 = %2 [j.v.];  m1 = %3, m2 = %4 [j.m.];  e = %5%6</source>
        <translation>v1 = %1, v2 = %2 [од.&#xa0;v];  m1 = %3, m2 = %4 [од.&#xa0;m];  e = %5%6</translation>
    </message>
    <message>
        <source>;  bez ścian</source>
        <translation>;  без стін</translation>
    </message>
    <message>
        <source>kula 1 (x1)</source>
        <translation>куля 1 (x1)</translation>
    </message>
    <message>
        <source>kula 2 (x2)</source>
        <translation>куля 2 (x2)</translation>
    </message>
    <message>
        <source>ściany</source>
        <translation>стіни</translation>
    </message>
    <message>
        <source>brzegi rysunku</source>
        <translation>краї рисунка</translation>
    </message>
    <message>
        <source>kula 1 (v1)</source>
        <translation>куля 1 (v1)</translation>
    </message>
    <message>
        <source>kula 2 (v2)</source>
        <translation>куля 2 (v2)</translation>
    </message>
    <message>
        <source>odbicie od ściany</source>
        <translation>відбиття від стіни</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Kopiowanie tabeli do schowka: %1%</source>
        <translation>Копіювання таблиці в буфер обміну: %1%</translation>
    </message>
    <message>
        <source>Przygotowanie pliku CSV: %1%</source>
        <translation>Підготовка файлу CSV: %1%</translation>
    </message>
    <message>
        <source>Pęd p&#xa0;=&#xa0;m·v</source>
        <translation>Імпульс p&#xa0;=&#xa0;m·v</translation>
    </message>
    <message>
        <source>Energia kinetyczna E&#xa0;=&#xa0;m·v²/2</source>
        <translation>Кінетична енергія E&#xa0;=&#xa0;m·v²/2</translation>
    </message>
    <message>
        <source>Jednostki (j.) jak na rysunku: prędkości j.v. (działka suwaka, 1&#xa0;j.v.&#xa0;=&#xa0;10&#xa0;px/j.t.), masy j.m. (od&#xa0;1 do&#xa0;5), pędu j.p.&#xa0;=&#xa0;j.m.·j.v., energii j.E.&#xa0;=&#xa0;j.m.·j.v.², czasu j.t. (takt to 0,033334&#xa0;j.t.), położenie w&#xa0;px.</source>
        <translation>Одиниці (од.) як на рисунку: швидкості од.&#xa0;v (поділка повзунка, 1&#xa0;од.&#xa0;v&#xa0;=&#xa0;10&#xa0;px/од.&#xa0;t), маси од.&#xa0;m (від&#xa0;1 до&#xa0;5), імпульсу од.&#xa0;p&#xa0;=&#xa0;од.&#xa0;m·од.&#xa0;v, енергії од.&#xa0;E&#xa0;=&#xa0;од.&#xa0;m·од.&#xa0;v², часу од.&#xa0;t (такт&#xa0;—&#xa0;0,033334&#xa0;од.&#xa0;t), положення в&#xa0;px.</translation>
    </message>
    <message>
        <source>Czas [j.t.]</source>
        <translation>Час [од.&#xa0;t]</translation>
    </message>
    <message>
        <source>Tempo animacji: 1×, ½× lub ¼×</source>
        <translation>Темп анімації: 1×, ½× або ¼×</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>½×</source>
        <translation>½×</translation>
    </message>
    <message>
        <source>¼×</source>
        <translation>¼×</translation>
    </message>
    <message>
        <source>Popchnięcie przez ścianę przy ostatnim odbiciu</source>
        <translation>Поштовх від стіни під час останнього відбиття</translation>
    </message>
    <message>
        <source>Zderzenia i odbicia od ścian po ostatnim starcie</source>
        <translation>Зіткнення та відбиття від стін після останнього старту</translation>
    </message>
    <message>
        <source>Prędkości kul</source>
        <translation>Швидкості куль</translation>
    </message>
    <message>
        <source>Wyłącz pełny ekran</source>
        <translation>Вийти з повного екрана</translation>
    </message>
    <message>
        <source>program potrzebuje pulpitu graficznego, a nie można otworzyć okna na żadnym ekranie.</source>
        <translation>програмі потрібен графічний робочий стіл, але вікно не вдається відкрити на жодному екрані.</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w tym miejscu</source>
        <translation>немає дозволу на запис у цьому місці</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>такої теки немає</translation>
    </message>
    <message>
        <source>pod tą nazwą jest folder</source>
        <translation>під цією назвою вже є тека</translation>
    </message>
    <message>
        <source>nazwa pliku jest za długa</source>
        <translation>назва файлу задовга</translation>
    </message>
    <message>
        <source>Chwila z&#xa0;przeszłości: t&#xa0;=&#xa0;%1&#xa0;j.t., takt&#xa0;%2 z&#xa0;%3</source>
        <translation>Момент із&#xa0;минулого: t&#xa0;=&#xa0;%1&#xa0;од.&#xa0;t, такт&#xa0;%2 з&#xa0;%3</translation>
    </message>
    <message>
        <source>Położenie kul i&#xa0;środka masy</source>
        <translation>Положення куль і&#xa0;центра мас</translation>
    </message>
    <message>
        <source>Pęd kul i&#xa0;układu</source>
        <translation>Імпульс куль і&#xa0;системи</translation>
    </message>
    <message>
        <source>Energia kinetyczna kul i&#xa0;układu</source>
        <translation>Кінетична енергія куль і&#xa0;системи</translation>
    </message>
    <message>
        <source>[j.t.]</source>
        <translation>[од.&#xa0;t]</translation>
    </message>
    <message>
        <source>[px]</source>
        <translation>[px]</translation>
    </message>
    <message>
        <source>[j.v.]</source>
        <translation>[од.&#xa0;v]</translation>
    </message>
    <message>
        <source>[j.p.]</source>
        <translation>[од.&#xa0;p]</translation>
    </message>
    <message>
        <source>[j.E.]</source>
        <translation>[од.&#xa0;E]</translation>
    </message>
    <message>
        <source>środek masy (xśm)</source>
        <translation>центр мас (xцм)</translation>
    </message>
    <message>
        <source>xśm</source>
        <translation>xцм</translation>
    </message>
    <message>
        <source>kula 1 (p1)</source>
        <translation>куля 1 (p1)</translation>
    </message>
    <message>
        <source>kula 2 (p2)</source>
        <translation>куля 2 (p2)</translation>
    </message>
    <message>
        <source>układ (p)</source>
        <translation>система (p)</translation>
    </message>
    <message>
        <source>kula 1 (E1)</source>
        <translation>куля 1 (E1)</translation>
    </message>
    <message>
        <source>kula 2 (E2)</source>
        <translation>куля 2 (E2)</translation>
    </message>
    <message>
        <source>układ (E)</source>
        <translation>система (E)</translation>
    </message>
    <message>
        <source>Chwila przebiegu</source>
        <translation>Момент руху</translation>
    </message>
    <message>
        <source>&amp;Wykres:</source>
        <translation>Гра&amp;фік:</translation>
    </message>
    <message>
        <source>Wielkość na wykresie</source>
        <translation>Величина на графіку</translation>
    </message>
    <message>
        <source>położenie x</source>
        <translation>положення x</translation>
    </message>
    <message>
        <source>prędkość v</source>
        <translation>швидкість v</translation>
    </message>
    <message>
        <source>pęd p</source>
        <translation>імпульс p</translation>
    </message>
    <message>
        <source>energia E</source>
        <translation>енергія E</translation>
    </message>
    <message>
        <source>Kliknięcie na wykresie przenosi do tej chwili przebiegu</source>
        <translation>Клацання на графіку переносить до цього моменту руху</translation>
    </message>
    <message>
        <source>Zapisz w&amp;ykres...</source>
        <translation>Зберегти г&amp;рафік...</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>Zapisuje wykres jako obraz PNG i&#xa0;jego dane jako plik CSV</source>
        <translation>Зберігає графік як зображення PNG, а&#xa0;його дані — як файл CSV</translation>
    </message>
    <message>
        <source>wykres.png</source>
        <translation>графік.png</translation>
    </message>
    <message>
        <source>wykres.csv</source>
        <translation>графік.csv</translation>
    </message>
    <message>
        <source>Po zatrzymaniu: strzałki o&#xa0;takt, PageUp i&#xa0;PageDown do zdarzeń, Home i&#xa0;End na początek i&#xa0;koniec</source>
        <translation>Після зупинки: стрілки — на один такт, PageUp і&#xa0;PageDown — до подій, Home і&#xa0;End — на початок і&#xa0;кінець</translation>
    </message>
    <message>
        <source>Wykres w&#xa0;czasie</source>
        <translation>Графік у{NB}часі</translation>
    </message>
    <message>
        <source>Wykres położeń, prędkości, pędów lub energii kul</source>
        <translation>Графік положень, швидкостей, імпульсів або енергій куль</translation>
    </message>
    <message>
        <source>kula 1 o lewą ścianę</source>
        <translation>куля 1 об ліву стіну</translation>
    </message>
    <message>
        <source>kula 1 o prawą ścianę</source>
        <translation>куля 1 об праву стіну</translation>
    </message>
    <message>
        <source>kula 2 o lewą ścianę</source>
        <translation>куля 2 об ліву стіну</translation>
    </message>
    <message>
        <source>kula 2 o prawą ścianę</source>
        <translation>куля 2 об праву стіну</translation>
    </message>
    <message>
        <source>Powiększenie okien</source>
        <translation>Масштаб вікон</translation>
    </message>
    <message>
        <source>Zderzenie: kula 1 %1; kula 2 %2; pęd układu %3</source>
        <translation>Зіткнення: куля 1 %1; куля 2 %2; імпульс системи %3</translation>
    </message>
    <message>
        <source>w lewo, %1</source>
        <translation>ліворуч, %1</translation>
    </message>
    <message>
        <source>w prawo, %1</source>
        <translation>праворуч, %1</translation>
    </message>
    <message>
        <source>stoi</source>
        <translation>стоїть</translation>
    </message>
    <message>
        <source>bez zmian, %1</source>
        <translation>без змін, %1</translation>
    </message>
    <message>
        <source>z %1 na %2</source>
        <translation>з %1 на %2</translation>
    </message>
    <message>
        <source>Odbicie kuli 1 od lewej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Відбиття кулі 1 від лівої стіни: стіна змінює імпульс системи на %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 1 od prawej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Відбиття кулі 1 від правої стіни: стіна змінює імпульс системи на %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 2 od lewej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Відбиття кулі 2 від лівої стіни: стіна змінює імпульс системи на %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Відбиття кулі 2 від правої стіни: стіна змінює імпульс системи на %1</translation>
    </message>
    <message>
        <source>Liczba zdarzeń: %1 (zderzenia: %2, odbicia od ścian: %3). Ostatnie: %4</source>
        <translation>Кількість подій: %1 (зіткнення: %2, відбиття від стін: %3). Остання: %4</translation>
    </message>
    <message>
        <source>Czas t = %1 j.t., takt %2.</source>
        <translation>Час t = %1 од. t, такт %2.</translation>
    </message>
    <message>
        <source>Kula 1: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.</source>
        <translation>Куля 1: x = %1 px, v = %2 од. v, p = %3 од. p, E = %4 од. E.</translation>
    </message>
    <message>
        <source>Kula 2: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.</source>
        <translation>Куля 2: x = %1 px, v = %2 од. v, p = %3 од. p, E = %4 од. E.</translation>
    </message>
    <message>
        <source>Układ: p = %1 j.p., E = %2 j.E.</source>
        <translation>Система: p = %1 од. p, E = %2 од. E.</translation>
    </message>
    <message>
        <source>Ostatnie zdarzenie, t = %1 j.t.: %2</source>
        <translation>Остання подія, t = %1 од. t: %2</translation>
    </message>
    <message>
        <source>Nie było jeszcze zdarzeń.</source>
        <translation>Подій ще не було.</translation>
    </message>
    <message>
        <source>Zdarzenia słowam&amp;i</source>
        <translation>&amp;Події словами</translation>
    </message>
    <message>
        <source>Zdarzenia słowami</source>
        <translation>Події словами</translation>
    </message>
    <message>
        <source>Czytnik ekranu mówi o każdym zderzeniu i odbiciu od ściany, najwyżej jedno zdanie na sekundę</source>
        <translation>Програма зчитування з екрана повідомляє про кожне зіткнення й відбиття від стіни, не частіше ніж одне речення за секунду</translation>
    </message>
    <message>
        <source>O&amp;pisz</source>
        <translation>Опи&amp;сати</translation>
    </message>
    <message>
        <source>Opisz</source>
        <translation>Описати</translation>
    </message>
    <message>
        <source>Czytnik ekranu mówi cały stan: położenia, prędkości, pędy, energie, ostatnie zdarzenie i czas (klawisz D)</source>
        <translation>Програма зчитування з екрана повідомляє весь стан: положення, швидкості, імпульси, енергії, останню подію й час (клавіша D)</translation>
    </message>
    <message>
        <source>&amp;Dźwięk</source>
        <translation>Зв&amp;ук</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Stuknięcie przy każdym zderzeniu i odbiciu od ściany: głośniejsze przy większej zmianie pędu, głuchsze przy mniejszym e</source>
        <translation>Стукіт під час кожного зіткнення й відбиття від стіни: гучніший за більшої зміни імпульсу, глухіший за меншого e</translation>
    </message>
    <message>
        <source>Zapisz obr&amp;az...</source>
        <translation>Зберегти зобра&amp;ження...</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Zapisuje obraz kul z&#xa0;pokazanej chwili jako plik PNG</source>
        <translation>Зберігає зображення куль у&#xa0;показану мить як файл PNG</translation>
    </message>
    <message>
        <source>2× do &amp;druku</source>
        <translation>2× для &amp;друку</translation>
    </message>
    <message>
        <source>Obraz dwa razy większy, do druku</source>
        <translation>Зображення вдвічі більше, для друку</translation>
    </message>
    <message>
        <source>Zapisany obraz ma dwa razy więcej pikseli w&#xa0;każdą stronę niż rysunek</source>
        <translation>Збережене зображення має вдвічі більше пікселів у&#xa0;кожному напрямку, ніж малюнок</translation>
    </message>
    <message>
        <source>obraz.png</source>
        <translation>зображення.png</translation>
    </message>
    <message>
        <source>Zapisz animację &amp;GIF...</source>
        <translation>Зберегти анімацію &amp;GIF...</translation>
    </message>
    <message>
        <source>Zapisz animację GIF</source>
        <translation>Зберегти анімацію GIF</translation>
    </message>
    <message>
        <source>Zapisuje przebieg od startu do pokazanej chwili jako animację GIF, w&#xa0;wybranym tempie</source>
        <translation>Зберігає перебіг від старту до показаної миті як анімацію GIF у&#xa0;вибраному темпі</translation>
    </message>
    <message>
        <source>animacja.gif</source>
        <translation>анімація.gif</translation>
    </message>
    <message>
        <source>Animacja GIF: klatka %1 z&#xa0;%2</source>
        <translation>Анімація GIF: кадр %1 з&#xa0;%2</translation>
    </message>
    <message>
        <source>Postęp zapisu animacji</source>
        <translation>Поступ збереження анімації</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Karta &amp;pracy...</source>
        <translation>Робочий &amp;аркуш...</translation>
    </message>
    <message>
        <source>Karta pracy</source>
        <translation>Робочий аркуш</translation>
    </message>
    <message>
        <source>Karta pracy z&#xa0;tego przebiegu do druku: ustawienia, obrazy przed i&#xa0;po zderzeniu, tabela, wykres i&#xa0;miejsce na obliczenia</source>
        <translation>Робочий аркуш цього перебігу для друку: налаштування, зображення до і&#xa0;після зіткнення, таблиця, графік і&#xa0;місце для обчислень</translation>
    </message>
    <message>
        <source>Karta pracy: zderzenie centralne dwóch kul</source>
        <translation>Робочий аркуш: центральне зіткнення двох куль</translation>
    </message>
    <message>
        <source>Imię i&#xa0;nazwisko: ______________________   Klasa: ________   Data: ____________</source>
        <translation>Ім’я та прізвище: ______________________   Клас: ________   Дата: ____________</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Tuż przed pierwszym zderzeniem (takt&#xa0;%1)</source>
        <translation>Безпосередньо перед першим зіткненням (такт&#xa0;%1)</translation>
    </message>
    <message>
        <source>Tuż po pierwszym zderzeniu (takt&#xa0;%1)</source>
        <translation>Одразу після першого зіткнення (такт&#xa0;%1)</translation>
    </message>
    <message>
        <source>Pierwsze %1 z&#xa0;%2 zdarzeń; wszystkie są w&#xa0;oknie „Pomiary”.</source>
        <translation>Перші %1 з&#xa0;%2 подій; усі вони є у&#xa0;вікні «Вимірювання».</translation>
    </message>
    <message>
        <source>Wykres: %1</source>
        <translation>Графік: %1</translation>
    </message>
    <message>
        <source>Oblicz z&#xa0;prędkości w&#xa0;tabeli i&#xa0;porównaj z&#xa0;programem</source>
        <translation>Обчисли за швидкостями з&#xa0;таблиці й&#xa0;порівняй із програмою</translation>
    </message>
    <message>
        <source>Pęd układu przed zderzeniem: p = m1·v1 + m2·v2 =</source>
        <translation>Імпульс системи до зіткнення: p = m1·v1 + m2·v2 =</translation>
    </message>
    <message>
        <source>Pęd układu po zderzeniu: p′ = m1·v1′ + m2·v2′ =</source>
        <translation>Імпульс системи після зіткнення: p′ = m1·v1′ + m2·v2′ =</translation>
    </message>
    <message>
        <source>Energia kinetyczna przed zderzeniem: E = m1·v1²/2 + m2·v2²/2 =</source>
        <translation>Кінетична енергія до зіткнення: E = m1·v1²/2 + m2·v2²/2 =</translation>
    </message>
    <message>
        <source>Energia kinetyczna po zderzeniu: E′ = m1·v1′²/2 + m2·v2′²/2 =</source>
        <translation>Кінетична енергія після зіткнення: E′ = m1·v1′²/2 + m2·v2′²/2 =</translation>
    </message>
    <message>
        <source>Współczynnik restytucji: e = (v2′ − v1′) / (v1 − v2) =</source>
        <translation>Коефіцієнт відновлення: e = (v2′ − v1′) / (v1 − v2) =</translation>
    </message>
    <message>
        <source>karta-pracy.pdf</source>
        <translation>робочий-аркуш.pdf</translation>
    </message>
    <message>
        <source>Nowe powiększenie od następnego uruchomienia</source>
        <translation>Новий масштаб — після наступного запуску</translation>
    </message>
    <message>
        <source>Energia kinetyczna ruchu środka masy</source>
        <translation>Кінетична енергія руху центра мас</translation>
    </message>
    <message>
        <source>Energia kinetyczna ruchu względem środka masy</source>
        <translation>Кінетична енергія руху відносно центра мас</translation>
    </message>
    <message>
        <source>Eśm&#xa0;=&#xa0;(m1&#xa0;+&#xa0;m2)·vśm²/2: zderzenie jej nie zmienia</source>
        <translation>Eцм&#xa0;=&#xa0;(m1&#xa0;+&#xa0;m2)·vцм²/2: зіткнення її не змінює</translation>
    </message>
    <message>
        <source>Ewewn&#xa0;=&#xa0;E&#xa0;−&#xa0;Eśm: zderzenie mnoży ją przez&#xa0;e²</source>
        <translation>Eвн&#xa0;=&#xa0;E&#xa0;−&#xa0;Eцм: зіткнення множить її на&#xa0;e²</translation>
    </message>
    <message>
        <source>Eśm</source>
        <translation>Eцм</translation>
    </message>
    <message>
        <source>Ewewn</source>
        <translation>Eвн</translation>
    </message>
    <message>
        <source>St&amp;rzałki:</source>
        <translation>Стр&amp;ілки:</translation>
    </message>
    <message>
        <source>Strzałki na rysunku</source>
        <translation>Стрілки на рисунку</translation>
    </message>
    <message>
        <source>Strzałki kul pokazują prędkość v, pęd p albo zmianę pędu Δp w ostatnim zdarzeniu</source>
        <translation>Стрілки куль показують швидкість v, імпульс p або зміну імпульсу Δp під час останньої події</translation>
    </message>
    <message>
        <source>zmiana pędu Δp</source>
        <translation>зміна імпульсу Δp</translation>
    </message>
    <message>
        <source>&amp;Układ środka masy</source>
        <translation>&amp;Система центра мас</translation>
    </message>
    <message>
        <source>Układ środka masy</source>
        <translation>Система центра мас</translation>
    </message>
    <message>
        <source>Rysunek widziany z układu środka masy, który porusza się z prędkością vśm</source>
        <translation>Рисунок, яким його видно із системи центра мас, що рухається зі швидкістю vцм</translation>
    </message>
    <message>
        <source>p%1 = %2 j.p.</source>
        <translation>p%1 = %2 од.&#xa0;p</translation>
    </message>
    <message>
        <source>Δp%1 = %2 j.p.</source>
        <translation>Δp%1 = %2 од.&#xa0;p</translation>
    </message>
    <message>
        <source> Układ środka masy: vśm = %1 j.v., prędkości u = v − vśm </source>
        <translation> Система центра мас: vцм = %1 од.&#xa0;v, швидкості u = v − vцм </translation>
    </message>
    <message>
        <source>Pędy: kula 1 p = %1 j.p.; kula 2 p = %2 j.p.</source>
        <translation>Імпульси: куля 1 p = %1 од.&#xa0;p; куля 2 p = %2 од.&#xa0;p</translation>
    </message>
    <message>
        <source>Zmiany pędu w ostatnim zderzeniu: kula 1 Δp = %1 j.p.; kula 2 Δp = %2 j.p.</source>
        <translation>Зміни імпульсу під час останнього зіткнення: куля 1 Δp = %1 од.&#xa0;p; куля 2 Δp = %2 од.&#xa0;p</translation>
    </message>
    <message>
        <source>Ostatnio ściana odbiła kulę %1: Δp = %2 j.p.</source>
        <translation>Востаннє стіна відбила кулю %1: Δp = %2 од.&#xa0;p</translation>
    </message>
    <message>
        <source>Nie było jeszcze zderzenia ani odbicia.</source>
        <translation>Зіткнень і відбиттів ще не було.</translation>
    </message>
    <message>
        <source>Widok z układu środka masy, vśm = %1 j.v.: kula 1 u = %2; kula 2 u = %3.</source>
        <translation>Вигляд із системи центра мас, vцм = %1 од.&#xa0;v: куля 1 u = %2; куля 2 u = %3.</translation>
    </message>
    <message>
        <source>Eśm przed [j.E.]</source>
        <translation>Eцм до [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>Eśm po [j.E.]</source>
        <translation>Eцм після [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>Ewewn przed [j.E.]</source>
        <translation>Eвн до [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>Ewewn po [j.E.]</source>
        <translation>Eвн після [од.&#xa0;E]</translation>
    </message>
    <message>
        <source>Eśm i Ewewn</source>
        <translation>Eцм і Eвн</translation>
    </message>
    <message>
        <source>Eśm bez zmian, Ewewn razy e²</source>
        <translation>Eцм без змін, Eвн помножена на e²</translation>
    </message>
    <message>
        <source>ściana może zmienić obie</source>
        <translation>стіна може змінити обидві</translation>
    </message>
    <message>
        <source>Brak urządzenia dźwiękowego: stuknięć nie słychać</source>
        <translation>Немає звукового пристрою: стукоту не чути</translation>
    </message>
    <message>
        <source>Zakres animacji GIF</source>
        <translation>Проміжок анімації GIF</translation>
    </message>
    <message>
        <source>Animacja od startu do pokazanej chwili albo od sekundy przed zdarzeniem zaznaczonym w&#xa0;tabeli do sekundy po nim</source>
        <translation>Анімація від старту до показаної миті або від секунди перед подією, позначеною в&#xa0;таблиці, до секунди після неї</translation>
    </message>
    <message>
        <source>od startu</source>
        <translation>від старту</translation>
    </message>
    <message>
        <source>wokół zdarzenia</source>
        <translation>навколо події</translation>
    </message>
    <message>
        <source>Co się stanie?</source>
        <translation>Що станеться?</translation>
    </message>
    <message>
        <source>Co się stanie po zderzeniu? Tuż przed nim: v1 = %1, v2 = %2.</source>
        <translation>Що станеться після зіткнення? Безпосередньо перед ним: v1 = %1, v2 = %2.</translation>
    </message>
    <message>
        <source>Poziom 1: kierunki</source>
        <translation>Рівень 1: напрямки</translation>
    </message>
    <message>
        <source>Poziom 2: prędkości</source>
        <translation>Рівень 2: швидкості</translation>
    </message>
    <message>
        <source>w lewo</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>w prawo</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>dalej razem</source>
        <translation>далі разом</translation>
    </message>
    <message>
        <source>dalej osobno</source>
        <translation>далі окремо</translation>
    </message>
    <message>
        <source>Twoja odpowiedź: kula 1 – %1, kula 2 – %2, %3.</source>
        <translation>Твоя відповідь: куля 1 – %1, куля 2 – %2, %3.</translation>
    </message>
    <message>
        <source>Naprawdę: kula 1 – %1, kula 2 – %2, %3.</source>
        <translation>Насправді: куля 1 – %1, куля 2 – %2, %3.</translation>
    </message>
    <message>
        <source>Twoja odpowiedź: v1&apos; = %1, v2&apos; = %2.</source>
        <translation>Твоя відповідь: v1&apos; = %1, v2&apos; = %2.</translation>
    </message>
    <message>
        <source>Naprawdę: v1&apos; = %1, v2&apos; = %2.</source>
        <translation>Насправді: v1&apos; = %1, v2&apos; = %2.</translation>
    </message>
    <message>
        <source>Odpowiedź jest dobra, gdy każda prędkość różni się od prawdziwej najwyżej o %1.</source>
        <translation>Відповідь правильна, якщо кожна швидкість відрізняється від справжньої щонайбільше на %1.</translation>
    </message>
    <message>
        <source>Dobrze!</source>
        <translation>Правильно!</translation>
    </message>
    <message>
        <source>Niestety, nie tak.</source>
        <translation>На жаль, не так.</translation>
    </message>
    <message>
        <source>Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, po nim m1·v1&apos; + m2·v2&apos; = %3 = %4.</source>
        <translation>Повний імпульс не зберігається: до зіткнення m1·v1 + m2·v2 = %1 = %2, після нього m1·v1&apos; + m2·v2&apos; = %3 = %4.</translation>
    </message>
    <message>
        <source>Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, a kule poruszające się tak jak w odpowiedzi nie mają takiego pędu.</source>
        <translation>Повний імпульс не зберігається: до зіткнення m1·v1 + m2·v2 = %1 = %2, а кулі, що рухаються так, як у відповіді, не мають такого імпульсу.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: v2&apos; − v1&apos; = %1 = %2, a powinno być −e·(v2 − v1) = %3 = %4.</source>
        <translation>Не збігається коефіцієнт відновлення: v2&apos; − v1&apos; = %1 = %2, а має бути −e·(v2 − v1) = %3 = %4.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: przy e = %1 kule po zderzeniu oddalają się od siebie, bo v2&apos; − v1&apos; = −e·(v2 − v1) = %2 = %3.</source>
        <translation>Не збігається коефіцієнт відновлення: при e = %1 кулі після зіткнення віддаляються одна від одної, бо v2&apos; − v1&apos; = −e·(v2 − v1) = %2 = %3.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: przy e = 0 kule po zderzeniu poruszają się razem, bo v2&apos; − v1&apos; = 0.</source>
        <translation>Не збігається коефіцієнт відновлення: при e = 0 кулі після зіткнення рухаються разом, бо v2&apos; − v1&apos; = 0.</translation>
    </message>
    <message>
        <source>Energia z niczego: po zderzeniu kule miałyby energię kinetyczną %1, a przed nim miały %2. Przy żadnym e zderzenie nie dodaje energii.</source>
        <translation>Енергія з нічого: після зіткнення кулі мали б кінетичну енергію %1, а до нього мали %2. За жодного e зіткнення не додає енергії.</translation>
    </message>
    <message>
        <source>v1&apos; = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = %1 = %2</source>
        <translation>v1&apos; = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = %1 = %2</translation>
    </message>
    <message>
        <source>v2&apos; = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = %1 = %2</source>
        <translation>v2&apos; = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = %1 = %2</translation>
    </message>
    <message>
        <source>Kule się nie spotkają, więc nie ma czego przewidywać: ruch trwa dalej.</source>
        <translation>Кулі не зустрінуться, тож нічого передбачати: рух триває далі.</translation>
    </message>
    <message>
        <source>Wpisz prędkość jako liczbę, np. -1,25.</source>
        <translation>Введи швидкість як число, напр. -1,25.</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Zadanie %1 pominięte: %2.</source>
        <translation>Завдання %1 пропущено: %2.</translation>
    </message>
    <message>
        <source>liczba wartości %1 zamiast 5 (v1, v2, m1, m2, e)</source>
        <translation>кількість значень %1 замість 5 (v1, v2, m1, m2, e)</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą</source>
        <translation>%1 не є числом</translation>
    </message>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3</source>
        <translation>%1 має бути цілим числом від %2 до %3</translation>
    </message>
    <message>
        <source>e musi być jedną z wartości 0, 0.25, 0.5, 0.75, 1</source>
        <translation>e має бути одним зі значень 0, 0.25, 0.5, 0.75, 1</translation>
    </message>
    <message>
        <source>Zadań jest więcej niż %1; dalsze pominięto.</source>
        <translation>Завдань більше ніж %1; решту пропущено.</translation>
    </message>
    <message>
        <source>Zadanie %1 z %2</source>
        <translation>Завдання %1 з %2</translation>
    </message>
    <message>
        <source>Odpowiadam</source>
        <translation>Відповідаю</translation>
    </message>
    <message>
        <source>Następne zadanie</source>
        <translation>Наступне завдання</translation>
    </message>
    <message>
        <source>Podsumowanie: dobrze %1.</source>
        <translation>Підсумок: правильно %1.</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Zderzenie</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Naprawdę</source>
        <translation>Насправді</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>dobrze</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>Poziom:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Kula 1 po zderzeniu:</source>
        <translation>Куля 1 після зіткнення:</translation>
    </message>
    <message>
        <source>Kula 2 po zderzeniu:</source>
        <translation>Куля 2 після зіткнення:</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie</source>
        <translation>Копіювати підсумок</translation>
    </message>
    <message>
        <source>Zapisz podsumowanie CSV...</source>
        <translation>Зберегти підсумок CSV...</translation>
    </message>
    <message>
        <source>przewidywania.csv</source>
        <translation>передбачення.csv</translation>
    </message>
    <message>
        <source>Tuż przed zderzeniem ruch się zatrzymuje, a ty przewidujesz, co się stanie; potem zderzenie przebiega obok twojej odpowiedzi i program ją ocenia.</source>
        <translation>Перед самим зіткненням рух зупиняється, а ти передбачаєш, що станеться; потім зіткнення відбувається поруч із твоєю відповіддю, і програма її оцінює.</translation>
    </message>
    <message>
        <source>Poziom 1: w którą stronę poruszą się kule po zderzeniu. Poziom 2: ich prędkości po zderzeniu.</source>
        <translation>Рівень 1: у який бік рухатимуться кулі після зіткнення. Рівень 2: їхні швидкості після зіткнення.</translation>
    </message>
    <message>
        <source>W którą stronę ta kula będzie się poruszać po zderzeniu albo czy będzie stać.</source>
        <translation>У який бік ця куля рухатиметься після зіткнення або чи стоятиме на місці.</translation>
    </message>
    <message>
        <source>Zaznacz, jeśli po zderzeniu kule będą poruszać się razem, złączone.</source>
        <translation>Познач, якщо після зіткнення кулі рухатимуться разом, зчеплені.</translation>
    </message>
    <message>
        <source>Prędkość tej kuli po zderzeniu, ujemna w lewo; z przecinkiem albo kropką. Enter zatwierdza odpowiedź.</source>
        <translation>Швидкість цієї кулі після зіткнення, від’ємна вліво; з комою або крапкою. Enter підтверджує відповідь.</translation>
    </message>
    <message>
        <source>Zatwierdza odpowiedź; potem zderzenie przebiega obok niej i pojawia się ocena.</source>
        <translation>Підтверджує відповідь; потім зіткнення відбувається поруч із нею і з’являється оцінка.</translation>
    </message>
    <message>
        <source>Ustawia następne zadanie z linku nauczyciela.</source>
        <translation>Встановлює наступне завдання з посилання вчителя.</translation>
    </message>
    <message>
        <source>Kopiuje do schowka tabelę odpowiedzi: zadanie, odpowiedź, prawdziwe wartości i ocenę.</source>
        <translation>Копіює до буфера обміну таблицю відповідей: завдання, відповідь, справжні значення й оцінку.</translation>
    </message>
    <message>
        <source>Zapisuje tabelę odpowiedzi w pliku CSV dla arkusza kalkulacyjnego.</source>
        <translation>Зберігає таблицю відповідей у файлі CSV для електронної таблиці.</translation>
    </message>
</context>
</TS>
