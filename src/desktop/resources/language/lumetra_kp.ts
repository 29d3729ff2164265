<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>렌더링(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>리비전 관리자...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>OBJ로 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>패키지 열기...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>패키지 저장...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>바닥면 추가</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>지오메트리 지우기</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>모델 단위 설정</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>스크린샷 저장</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>실시간 렌더링 일시 중지</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>성능 모드</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>모델 세트</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>다음 모델 세트</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>모든 모델 세트 표시</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>로그...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>좌표 범례 표시</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>헤드업 디스플레이</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>선택 윤곽선</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>광원 표시</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>전체 화면으로 보기</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>프레젠테이션 모드</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>도구 모음 표시</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>단축키 개요...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>고지 사항</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>텍스트 숨기기</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
</context>
</TS>
